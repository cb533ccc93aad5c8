#include "calc/forms/f2106_calc.h"

#include <algorithm>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/f2106_vehicles.h"
#include "calc/forms/form4562_depreciation.h"
#include "calc/meals_limit.h"
#include "calc/owner_details.h"
#include "calc/rounding.h"
#include "forms/f2106_fields.h"

namespace kelvra::calc {

namespace {

namespace f = forms::f2106;

struct Vehicles {
  Amount expense = 0;
  Amount minimumTaxAdjustment = 0;
  Amount before1987 = 0;  // the part of the adjustment from vehicles placed in service before 1987
};

Vehicles ComputeVehicles(FormLines& lines, char round) {
  Vehicles sum;
  for (const int vehicle : {1, 2}) {
    const VehicleResult r = ComputeVehicle(lines, VehicleColumn(vehicle), round);
    sum.expense += r.expense;
    sum.minimumTaxAdjustment += r.minimumTaxAdjustment;
    if (r.before1987) sum.before1987 += r.minimumTaxAdjustment;
  }
  return sum;
}

}  // namespace

void CalcForm2106(core::System& sys, int copy) {
  FormLines lines(sys, f::kFormType);
  const char round = sys.options.RoundToDollars;
  // The second copy is the spouse's unless the preparer says otherwise.
  const Amount owner = SettleOwner(lines, f::OWNER, copy == 2 ? kSpouseOwner : kTaxpayerOwner);

  const Vehicles vehicles = ComputeVehicles(lines, round);
  const Amount vehicleExpense = lines.Put(f::L1, vehicles.expense);
  // Depreciation of other property comes from the Forms 4562 attached to its line.
  if (lines.State(f::L4_DEPRECIATION) != 0) {
    lines.Supply(f::L4_DEPRECIATION, AttachedForm4562Depreciation(sys, f::kFormType, copy));
  }
  const Amount other = lines.Put(f::L4, lines.Value(f::L4_EXPENSES) + lines.Value(f::L4_DEPRECIATION));
  const Amount columnA = lines.Put(f::L6A, vehicleExpense + lines.Value(f::L2) + lines.Value(f::L3) + other);
  const Amount columnB = lines.Put(f::L6B, lines.Value(f::L5));
  const Amount netA = lines.Put(f::L8A, columnA - lines.Value(f::L7A));
  const Amount netB = lines.Put(f::L8B, columnB - lines.Value(f::L7B));
  // A column whose reimbursements exceed its expenses deducts nothing; the excess is wages.
  const Amount deductibleA = lines.Put(f::L9A, std::max<Amount>(netA, 0));
  const Amount deductibleB = lines.Put(f::L9B, ApplyRate(std::max<Amount>(netB, 0), kMealsDeductibleRate, round));
  const Amount deduction = lines.Put(f::L10, deductibleA + deductibleB);
  const Amount excess = std::max<Amount>(-netA, 0) + std::max<Amount>(-netB, 0);

  using namespace f2106_summary;
  Publish(sys, kForm2106Summary, copy, kOwner, owner);
  Publish(sys, kForm2106Summary, copy, kDeduction, deduction);
  Publish(sys, kForm2106Summary, copy, kExcessReimbursements, excess);
  Publish(sys, kForm2106Summary, copy, kMinimumTaxAdjustment, vehicles.minimumTaxAdjustment);
  Publish(sys, kForm2106Summary, copy, kPre1987Adjustment, vehicles.before1987);
}

}  // namespace kelvra::calc
