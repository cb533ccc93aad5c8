#include "calc/forms/schc_calc.h"

#include <array>

#include "calc/checked_box.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/attached_depreciation.h"
#include "calc/forms/f8829_calc.h"
#include "calc/forms/form4562_depreciation.h"
#include "calc/forms/statutory_employee.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
#include "calc/rounding.h"
#include "forms/schc_fields.h"
#include "forms/w2_fields.h"

namespace kelvra::calc {

namespace schc = forms::schc;

namespace {

// Part III: the cost of goods sold, which is line 4.
Amount CostOfGoodsSold(FormLines& lines) {
  const Amount costs = lines.Put(schc::L38, SumOf(lines, {schc::L33, schc::L34, schc::L35, schc::L36, schc::L37}));
  return lines.Put(schc::L40, costs - lines.Value(schc::L39));
}

// Part V: the other expenses, which are line 27 unless a statement attached to that line
// supplies it.
Amount OtherExpenses(FormLines& lines) {
  constexpr std::array<schc::Field, 6> kAmounts = {schc::OTHER_AMOUNT_1, schc::OTHER_AMOUNT_2,
                                                   schc::OTHER_AMOUNT_3, schc::OTHER_AMOUNT_4,
                                                   schc::OTHER_AMOUNT_5, schc::OTHER_AMOUNT_6};
  Amount total = 0;
  for (const schc::Field f : kAmounts) total += lines.Value(f);
  return lines.Put(schc::L27, lines.Put(schc::L46, total));
}

}  // namespace

void CalcScheduleC(core::System& sys, int copy) {
  FormLines lines(sys, schc::kFormType);
  MainLines main(sys);
  const char roundToDollars = sys.options.RoundToDollars;

  const Amount owner = SettleOwner(lines, schc::OWNER);
  lines.PutText(schc::PROPRIETOR_NAME, OwnerName(main, owner));
  lines.PutText(schc::SSN, OwnerSsn(main, owner));

  // Part I.
  const bool statutory = IsChecked(lines.Value(schc::STATUTORY_EMPLOYEE));
  const Amount receipts = statutory ? lines.Put(schc::L1, StatutoryWages(sys, owner)) : lines.Value(schc::L1);
  const Amount net = lines.Put(schc::L3, receipts - lines.Value(schc::L2));
  const Amount cost = lines.Put(schc::L4, CostOfGoodsSold(lines));
  const Amount grossProfit = lines.Put(schc::L5, net - cost);
  const Amount grossIncome = lines.Put(schc::L7, grossProfit + lines.Value(schc::L6));

  // Part II. Line 13 is the depreciation of the Forms 4562 attached to it; without one it
  // counts as entered.
  if (lines.State(schc::L13) != 0) lines.Supply(schc::L13, AttachedForm4562Depreciation(sys, schc::kFormType, copy));
  const Amount meals = lines.Value(schc::L24B);
  const Amount disallowed = lines.Put(schc::L24C, ApplyRate(meals, kMealsDisallowedRate, roundToDollars));
  lines.Put(schc::L24D, meals - disallowed);
  OtherExpenses(lines);
  const Amount expenses = lines.Put(
      schc::L28, SumOf(lines, {schc::L8,   schc::L9,   schc::L10,  schc::L11,  schc::L12,  schc::L13,
                               schc::L14,  schc::L15,  schc::L16A, schc::L16B, schc::L17,  schc::L18,
                               schc::L19,  schc::L20A, schc::L20B, schc::L21,  schc::L22,  schc::L23,
                               schc::L24A, schc::L24D, schc::L25,  schc::L26,  schc::L27}));
  const Amount tentative = lines.Put(schc::L29, grossIncome - expenses);
  // The home office's deduction is limited by the tentative profit.
  if (const auto home = ComputeHomeOffice(sys, copy, tentative)) lines.Supply(schc::L30, *home);
  const Amount profit = lines.Put(schc::L31, tentative - lines.Value(schc::L30));

  Publish(sys, kScheduleCSummary, copy, schc_summary::kOwner, owner);
  Publish(sys, kScheduleCSummary, copy, schc_summary::kStatutory, statutory ? 1 : 0);
  Publish(sys, kScheduleCSummary, copy, schc_summary::kNetProfit, profit);
  Publish(sys, kScheduleCSummary, copy, schc_summary::kMeals, disallowed);
}

}  // namespace kelvra::calc
