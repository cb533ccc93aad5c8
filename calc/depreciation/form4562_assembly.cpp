#include "calc/depreciation/form4562_assembly.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "calc/depreciation/depreciate_asset.h"
#include "calc/depreciation/depreciation_rate.h"

namespace kelvra::calc {

namespace {

constexpr Amount kMaximum = 1'750'000;      // $17,500
constexpr Amount kThreshold = 20'000'000;   // $200,000
constexpr std::int32_t kHalfUse = 5'000;
constexpr int kFirstMacrsYear = 87;

struct RowRange {
  int first;
  int count;
};

int YearOfService(const AssetRecord& a) { return ReadServiceDate(a.inService).year; }

bool Listed(const AssetRecord& a) { return a.listed == 'Y'; }

// The business part of the asset's cost, before any earlier reduction of its basis.
Amount BusinessCost(const AssetRecord& a) { return a.businessBasis + a.earlierBasisReduction; }

// The line of Part II or Part V that a depreciated asset takes, or none for property of
// earlier years (lines 16 and 18).
std::optional<RowRange> DepreciationRows(const AssetRecord& a) {
  namespace r = f4562_rows;
  if (Listed(a)) return a.businessUse > kHalfUse ? RowRange{r::kListedOver50, 3} : RowRange{r::kListedHalfOrLess, 3};
  if (YearOfService(a) != kTaxYear) return std::nullopt;
  if (a.method == kMethodAdsSL) {
    if (a.assetClass >= kClassResidential && a.assetClass <= kClassMacrs39) return RowRange{r::kAds40Year, 1};
    if (a.recoveryPeriod == "12") return RowRange{r::kAds12Year, 1};
    return RowRange{r::kAdsClassLife, 1};
  }
  if (a.assetClass >= kClassMacrs3 && a.assetClass <= kClassMacrs20)
    return RowRange{r::kGeneral + a.assetClass - 1, 1};
  if (a.assetClass == kClassResidential) return RowRange{r::kResidential, 2};
  if (a.assetClass == kClassNonresidential || a.assetClass == kClassMacrs39) return RowRange{r::kNonresidential, 2};
  return RowRange{r::kAdsClassLife, 1};
}

Form4562Row RowOf(const AssetRecord& a, bool section179Row) {
  Form4562Row row;
  row.taken = true;
  row.description = a.description;
  row.inService = a.inService;
  row.method = a.methodName;
  row.recoveryPeriod = a.recoveryPeriod;
  row.convention = a.convention;
  row.cost = section179Row ? BusinessCost(a) : a.cost;
  row.basis = a.basis;
  row.businessUse = a.businessUse;
  row.depreciation = section179Row ? 0 : a.depreciation;
  row.section179 = a.section179;
  return row;
}

// Puts the row on the first free row of its line; when none is free, the line's amounts are
// added into its first row, which then refers to the statement.
void PlaceRow(std::array<Form4562Row, f4562_rows::kCount>& rows, RowRange range, Form4562Row row) {
  for (int i = range.first; i < range.first + range.count; ++i) {
    if (!rows[static_cast<std::size_t>(i)].taken) {
      rows[static_cast<std::size_t>(i)] = std::move(row);
      return;
    }
  }
  Form4562Row sum;
  sum.taken = true;
  sum.description = "See Stmt";
  for (int i = range.first; i < range.first + range.count; ++i) {
    Form4562Row& r = rows[static_cast<std::size_t>(i)];
    sum.cost += r.cost;
    sum.basis += r.basis;
    sum.depreciation += r.depreciation;
    sum.section179 += r.section179;
    r = Form4562Row{};
    r.taken = true;  // blanked, but the line stays full
  }
  sum.cost += row.cost;
  sum.basis += row.basis;
  sum.depreciation += row.depreciation;
  sum.section179 += row.section179;
  rows[static_cast<std::size_t>(range.first)] = std::move(sum);
}

// Listed property's method and convention read as the printed Part V wants them.
void TidyListedText(Form4562Row& row) {
  if (row.method == " SL   " && row.convention == "HY") {
    row.method = "   HY ";
    row.convention.clear();
  } else if (row.method == "    SL") {
    row.method.clear();
  }
}

}  // namespace

std::optional<int> Form4562LineOf(const AssetRecord& depreciated) {
  const std::optional<RowRange> range = DepreciationRows(depreciated);
  if (!range) return std::nullopt;
  return range->first;
}

bool OnSection179Line(const AssetRecord& depreciated) { return depreciated.section179 > 0 && !Listed(depreciated); }

Form4562Lines AssembleForm4562(const Form4562Entries& entries, std::vector<AssetRecord>& assets,
                               char roundToDollars) {
  Form4562Lines f;
  Amount rowElected = 0;
  Amount macrsRows = 0;
  for (AssetRecord& asset : assets) {
    asset = DepreciateAsset(std::move(asset), roundToDollars);
    f.minimumTaxAdjustment += asset.minimumTaxAdjustment;
    if (PlacedInServiceBefore1987(asset)) f.minimumTaxPreference += asset.minimumTaxAdjustment;
    if (asset.section179 > 0) f.section179Cost += BusinessCost(asset);
    if (OnSection179Line(asset)) {
      PlaceRow(f.rows, {f4562_rows::kSection179, 2}, RowOf(asset, true));
      rowElected += asset.section179;
    }
    const std::optional<RowRange> range = DepreciationRows(asset);
    if (!range) {
      (YearOfService(asset) >= kFirstMacrsYear ? f.earlierMacrs : f.acrsAndOther) += asset.depreciation;
      continue;
    }
    PlaceRow(f.rows, *range, RowOf(asset, false));
    if (Listed(asset)) {
      f.listed += asset.depreciation;
      f.listedSection179 += asset.section179;
    } else {
      macrsRows += asset.depreciation;
    }
  }
  for (int i = f4562_rows::kListedOver50; i < f4562_rows::kCount; ++i) TidyListedText(f.rows[static_cast<std::size_t>(i)]);

  // Part I.
  f.maximum = entries.maximumOverride != 0 ? entries.maximumOverride : kMaximum;
  f.threshold = kThreshold;
  f.reduction = std::max<Amount>(0, f.section179Cost - f.threshold);
  f.dollarLimit = entries.dollarLimitOverride != 0 ? entries.dollarLimitOverride
                                                   : std::max<Amount>(0, f.maximum - f.reduction);
  f.listedElected = f.listedSection179;
  f.totalElected = rowElected + f.listedElected;
  f.tentative = std::min(f.dollarLimit, f.totalElected);
  f.carryoverFrom1992 = entries.carryoverFrom1992;
  f.incomeLimit = entries.businessIncomeLimit >= 0 ? std::min(entries.businessIncomeLimit, f.dollarLimit) : f.dollarLimit;
  f.incomeLimit = std::max<Amount>(0, f.incomeLimit);
  f.section179 = std::min(f.tentative + f.carryoverFrom1992, f.incomeLimit);
  f.carryoverTo1994 = f.tentative + f.carryoverFrom1992 - f.section179;

  f.total = f.section179 + macrsRows + f.earlierMacrs + f.acrsAndOther + f.listed;
  return f;
}

}  // namespace kelvra::calc
