#include "calc/forms/asset_calc.h"

#include <utility>

#include "calc/depreciation/depreciate_asset.h"
#include "calc/form_lines.h"
#include "calc/copy_runs.h"
#include "forms/asset_fields.h"
#include "forms/form_types.h"

namespace kelvra::calc {

namespace asset = forms::asset;

AssetRecord ReadAssetRecord(FormLines& lines) {
  AssetRecord a;
  a.description = lines.Text(asset::DESCRIPTION);
  a.inService = lines.Text(asset::IN_SERVICE);
  // The method is typed as one digit; anything else is an invalid method the engine replaces.
  const char method = lines.Mark(asset::METHOD);
  a.method = method >= '0' && method <= '9' ? method - '0' : 0;
  a.assetClass = static_cast<int>(lines.Value(asset::CLASS));
  a.midQuarter = lines.Mark(asset::MID_QUARTER);
  a.listed = lines.Mark(asset::LISTED);
  a.passengerAutomobile = lines.Mark(asset::PASSENGER_AUTO);
  a.disposed = lines.Mark(asset::DISPOSED);
  a.disposalMonth = static_cast<int>(lines.Value(asset::DISPOSAL_MONTH));
  a.cost = lines.Value(asset::COST);
  a.businessUse = static_cast<std::int32_t>(lines.Value(asset::BUSINESS_USE));
  a.earlierBasisReduction = lines.Value(asset::EARLIER_REDUCTION);
  a.section179 = lines.Value(asset::SECTION_179);
  a.salvage = lines.Value(asset::SALVAGE);
  a.adsPeriod = lines.Text(asset::ADS_PERIOD);
  return a;
}

void CalcAsset(core::System& sys, int) {
  FormLines lines(sys, asset::kFormType);
  const AssetRecord a = DepreciateAsset(ReadAssetRecord(lines), sys.options.RoundToDollars);
  lines.PutText(asset::CONVENTION, a.convention);
  lines.PutText(asset::METHOD_NAME, a.methodName);
  lines.PutText(asset::RECOVERY_PERIOD, a.recoveryPeriod);
  lines.Put(asset::RATE, a.rate);
  lines.Put(asset::BASIS, a.basis);
  lines.Put(asset::AUTO_LIMIT, a.automobileLimit);
  lines.Put(asset::DEPRECIATION, a.depreciation);
  lines.Put(asset::MINIMUM_TAX, a.minimumTaxAdjustment);
}

void ForEachAssetCopy(core::System& sys, const std::function<void(FormLines&, const core::FormCopy&)>& visit) {
  ForEachCopy(sys, forms::type::ASSET, visit);
}

std::vector<ReturnAsset> ReturnAssets(core::System& sys) {
  std::vector<ReturnAsset> assets;
  ForEachAssetCopy(sys, [&](FormLines& lines, const core::FormCopy& c) {
    ReturnAsset a;
    a.record = DepreciateAsset(ReadAssetRecord(lines), sys.options.RoundToDollars);
    a.priorDepreciation = lines.Value(asset::PRIOR_DEPRECIATION);
    a.form4562Copy = c.ParentType == forms::type::F4562 ? c.ParentOrdinal : 0;
    assets.push_back(std::move(a));
  });
  return assets;
}

}  // namespace kelvra::calc
