#include "calc/forms/f8582_calc.h"

#include <vector>

#include "calc/attached_copies.h"
#include "calc/copy_runs.h"
#include "calc/checked_box.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/k1_activities.h"
#include "calc/forms/passive_activities.h"
#include "calc/forms/schf_calc.h"
#include "calc/main_lines.h"
#include "calc/passive/passive_losses.h"
#include "forms/f8582_fields.h"
#include "forms/form_types.h"

namespace kelvra::calc {

namespace f8582 = forms::f8582;
namespace f1040 = forms::f1040;

namespace {

// Whether a married person filing separately lived with the spouse at any time of the year:
// the form's answer, else the main form's; without either, as if they had (no allowance).
bool LivedWithSpouse(core::System& sys, FormLines& lines) {
  const Amount answer = lines.Value(f8582::LIVED_WITH_SPOUSE);
  if (IsYes(answer) || IsNo(answer)) return IsYes(answer);
  return !IsNo(MainLines(sys).Value(f1040::MFS_LIVED_WITH_SPOUSE));
}

void AddWorksheetsWhenMissing(core::System& sys) {
  for (const std::uint8_t t : {forms::type::F8582W1, forms::type::F8582W2, forms::type::F8582W3}) {
    if (!HasCopy(sys, t)) AddFormCopy(sys, t);
  }
}

}  // namespace

Amount ModifiedAdjustedGrossIncome(core::System& sys) {
  MainLines main(sys);
  Amount income = 0;
  for (const f1040::Field line : {f1040::L7, f1040::L8A, f1040::L9, f1040::L10, f1040::L11, f1040::L12, f1040::L13,
                                  f1040::L14, f1040::L15, f1040::L16B, f1040::L17B, f1040::L20, f1040::L22}) {
    income += main.Value(line);
  }
  // Of the farms, those whose owner materially participated; without Schedule F, line 19 as
  // entered.
  income += HasCopy(sys, forms::type::SCHF) ? NonpassiveFarmResult(sys) : main.Value(f1040::L19);
  // The Keogh and SEP deduction (line 27) is subtracted as well: the instructions leave only
  // the IRA deduction, one-half of self-employment tax and the passive losses out of it.
  for (const f1040::Field line : {f1040::L26, f1040::L27, f1040::L28, f1040::L29}) income -= main.Value(line);
  // The nonpassive rentals of Schedule E and the nonpassive K-1 results count; the passive
  // results are what the allowance limits.
  return income + SumPublished(sys, kScheduleESummary, sche_summary::kNonpassive) + K1NonpassiveResult(sys);
}

void CalcForm8582(core::System& sys, int) {
  AddWorksheetsWhenMissing(sys);
  const char status = MainLines(sys).Char(f1040::FILING_STATUS);
  const Amount magi = ModifiedAdjustedGrossIncome(sys);

  std::vector<PassiveRecord> records = PassiveActivities(sys);
  std::vector<PassiveActivity> activities;
  for (const PassiveRecord& r : records) activities.push_back(r.activity);

  FormLines lines(sys, f8582::kFormType);
  PassiveLossLines l;
  TotalPassiveActivities(activities, l);
  lines.Put(f8582::L1A, l.l1a);
  lines.Put(f8582::L1B, l.l1b);
  lines.Put(f8582::L1C, l.l1c);
  lines.Put(f8582::L1D, l.l1d);
  lines.Put(f8582::L2A, l.l2a);
  lines.Put(f8582::L2B, l.l2b);
  lines.Put(f8582::L2C, l.l2c);
  lines.Put(f8582::L2D, l.l2d);
  lines.Put(f8582::L3, l.l3);
  // Lines 5 and 6 stand as the preparer overrides them.
  l.l5 = lines.Put(f8582::L5, PhaseOutEnd(status, status == '3' && LivedWithSpouse(sys, lines)));
  l.l6 = lines.Put(f8582::L6, std::max<Amount>(magi, 0));
  ComputeSpecialAllowance(l, sys.options.RoundToDollars);
  lines.Put(f8582::L4, l.l4);
  lines.Put(f8582::L7, l.l7);
  lines.Put(f8582::L8, l.l8);
  lines.Put(f8582::L9, l.l9);
  lines.Put(f8582::L10, l.l10);
  lines.Put(f8582::L11, l.l11);

  AllocatePassiveLosses(activities, l, sys.options.RoundToDollars);
  for (std::size_t i = 0; i < records.size(); ++i) records[i].activity = activities[i];
  StorePassiveAllocation(sys, records);
}

}  // namespace kelvra::calc
