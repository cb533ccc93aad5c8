#include "calc/forms/f2106_vehicles.h"

#include <algorithm>
#include <array>
#include <string>

#include "calc/depreciation/asset_record.h"
#include "calc/depreciation/depreciate_asset.h"
#include "calc/rounding.h"
#include "forms/f2106_fields.h"

namespace kelvra::calc {

namespace {

namespace f = forms::f2106;

constexpr std::array<VehicleLines, 2> kVehicles = {{
    {f::L11_1, f::L12_1, f::L13_1, f::L14_1, f::L16_1, f::L17_1, f::EXPENSE_METHOD_1, f::L22_1, f::L23_1,
     f::L24A_1, f::L24B_1, f::L24C_1, f::L25_1, f::L26_1, f::L27_1, f::L28_1, f::L29_1, f::DEPRECIATION_METHOD_1,
     f::MID_QUARTER_1, f::EARLIER_REDUCTION_1, f::L30_1, f::L31_1, f::L32_1, f::L33_METHOD_1, f::L33_1, f::L34_1,
     f::L35_1, f::L36_1, f::L37_1, f::L38_1},
    {f::L11_2, f::L12_2, f::L13_2, f::L14_2, f::L16_2, f::L17_2, f::EXPENSE_METHOD_2, f::L22_2, f::L23_2,
     f::L24A_2, f::L24B_2, f::L24C_2, f::L25_2, f::L26_2, f::L27_2, f::L28_2, f::L29_2, f::DEPRECIATION_METHOD_2,
     f::MID_QUARTER_2, f::EARLIER_REDUCTION_2, f::L30_2, f::L31_2, f::L32_2, f::L33_METHOD_2, f::L33_2, f::L34_2,
     f::L35_2, f::L36_2, f::L37_2, f::L38_2},
}};

constexpr std::int32_t kWholeUse = 10'000;

// An automobile's recovery period under the alternative depreciation system, which the
// minimum tax recomputes with.
constexpr const char* kAutomobileAdsPeriod = "5";

// Actual expenses unless the preparer chose the standard mileage rate; a blank choice is the
// standard mileage rate until an actual expense or a cost is entered.
bool UsesActualExpenses(FormLines& lines, const VehicleLines& v) {
  const char chosen = lines.Mark(v.expenseMethod);
  if (chosen == '1') return false;
  if (chosen == '2') return true;
  for (const std::uint8_t line : {v.operating, v.rentals, v.employerVehicle, v.cost}) {
    if (lines.Value(line) != 0) return true;
  }
  return false;
}

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

struct Depreciation {
  Amount allowed = 0;  // line 38
  Amount minimumTaxAdjustment = 0;
  bool before1987 = false;
};

// Section D: the vehicle as an asset of the depreciation engine. Line 38 is what the engine
// allows (depreciation and section 179 within the automobile limit); the lines above it show
// the steps of the printed form.
Depreciation DepreciateVehicle(FormLines& lines, const VehicleLines& v, std::int32_t use, char round) {
  const Amount cost = lines.Value(v.cost);
  if (cost <= 0 || use <= 0) {
    for (const std::uint8_t line : {v.basis, v.rate, v.rateDepreciation, v.withSection179, v.cap, v.businessCap,
                                    v.allowed}) {
      lines.Put(line, 0);
    }
    lines.PutText(v.methodName, "");
    return {};
  }
  AssetRecord car;
  car.inService = lines.Text(v.inService);
  const char method = lines.Mark(v.depreciationMethod);
  car.method = method == '1' ? kMethod150DB : method == '3' ? kMethodMacrsSL : kMethod200DB;
  car.assetClass = kClassMacrs5;
  car.midQuarter = lines.Mark(v.midQuarter) == 'Y' ? 'Y' : ' ';
  car.listed = 'Y';
  car.cost = cost;
  car.businessUse = use;
  car.earlierBasisReduction = lines.Value(v.earlierReduction);
  car.section179 = lines.Value(v.section179);
  car.adsPeriod = kAutomobileAdsPeriod;
  const AssetRecord a = DepreciateAsset(car, round);

  // The section 179 deduction the law allows before the limit: the business basis the
  // election took off.
  const Amount section179 = a.businessBasis - a.basis;
  lines.Put(v.basis, a.basis);
  lines.PutText(v.methodName, Trimmed(a.methodName));
  lines.Put(v.rate, a.rate);
  const Amount byRate = lines.Put(v.rateDepreciation, ApplyRate(a.basis, a.rate, round));
  lines.Put(v.withSection179, section179 + byRate);
  lines.Put(v.cap, RoundAmount(AutomobileCap(ReadServiceDate(car.inService).year), round));
  lines.Put(v.businessCap, a.automobileLimit);
  return {lines.Put(v.allowed, a.depreciation + a.section179), a.minimumTaxAdjustment, PlacedInServiceBefore1987(a)};
}

}  // namespace

const VehicleLines& VehicleColumn(int vehicle) { return kVehicles[vehicle == 2 ? 1 : 0]; }

VehicleResult ComputeVehicle(FormLines& lines, const VehicleLines& v, char round) {
  const Amount total = lines.Value(v.totalMiles);
  const Amount business = lines.Value(v.businessMiles);
  const std::int32_t use =
      static_cast<std::int32_t>(lines.Put(v.businessUse, total > 0 ? std::min(RatioBP(business, total), kWholeUse) : 0));
  lines.Put(v.personalMiles, std::max<Amount>(total - business - lines.Value(v.commutingMiles), 0));

  const Amount netRentals = lines.Put(v.netRentals, lines.Value(v.rentals) - lines.Value(v.inclusion));
  const Amount expenses =
      lines.Put(v.expenses, lines.Value(v.operating) + netRentals + lines.Value(v.employerVehicle));

  VehicleResult result;
  if (!UsesActualExpenses(lines, v)) {
    // The rate stands for the vehicle's whole cost, its depreciation included.
    result.expense = lines.Put(v.standardMileage, RoundAmount(std::max<Amount>(business, 0) * kStandardMileageCents, round));
    DepreciateVehicle(lines, v, 0, round);
    for (const std::uint8_t line : {v.businessPart, v.depreciation, v.actualExpenses}) lines.Put(line, 0);
    return result;
  }
  lines.Put(v.standardMileage, 0);
  const Amount businessPart = lines.Put(v.businessPart, ApplyRate(expenses, use, round));
  const Depreciation d = DepreciateVehicle(lines, v, use, round);
  const Amount depreciation = lines.Put(v.depreciation, d.allowed);
  result.expense = lines.Put(v.actualExpenses, businessPart + depreciation);
  result.minimumTaxAdjustment = d.minimumTaxAdjustment;
  result.before1987 = d.before1987;
  return result;
}

}  // namespace kelvra::calc
