#include "calc/calc_routines.h"

#include "calc/forms/f1099r_calc.h"
#include "calc/forms/f2441_calc.h"
#include "calc/forms/provider_calc.h"
#include "calc/forms/dependents_calc.h"
#include "calc/forms/eicsup_calc.h"
#include "calc/forms/eicwk_calc.h"
#include "calc/forms/exempwk_calc.h"
#include "calc/forms/f4137_calc.h"
#include "calc/forms/f4972_calc.h"
#include "calc/forms/f8606_calc.h"
#include "calc/forms/f8615_calc.h"
#include "calc/forms/f8814_calc.h"
#include "calc/forms/irawk_calc.h"
#include "calc/forms/othinc_calc.h"
#include "calc/forms/refwk_calc.h"
#include "calc/forms/sehiwk_calc.h"
#include "calc/forms/sswk_calc.h"
#include "calc/forms/w2_calc.h"
#include "calc/forms/w2g_calc.h"
#include "calc/forms/f1040_calc.h"
#include "calc/forms/f1040ez_calc.h"
#include "calc/forms/schc_calc.h"
#include "calc/forms/schr_calc.h"
#include "calc/forms/schse_calc.h"
#include "calc/forms/schb_calc.h"
#include "calc/forms/detail_list_calc.h"
#include "calc/forms/itemwk_calc.h"
#include "calc/forms/scha_calc.h"
#include "calc/forms/schasup_calc.h"
#include "calc/statement_total.h"
#include "core/form_access.h"

namespace kelvra::calc {

namespace {

// The client information form holds no figures; its routine only makes its data live.
void CalcClientInformation(core::System& sys, int) { core::SwapInForm(sys, 68); }

// The electronic-filing supporting form holds entered data only.
void CalcNothing(core::System&, int) {}

void CalcStatement(core::System& sys, int index) { PostStatementTotal(sys, index); }

constexpr CalcTable BuildTable() {
  CalcTable table{};
  // The types whose routine works on one copy of several, by its number.
  for (const int t : {6,  8,  9,  10, 12, 14, 15, 20, 22, 24, 27, 29, 31, 32,
                      34, 35, 36, 43, 44, 45, 46, 48, 54, 59, 61, 64, 70, 71}) {
    table[static_cast<std::size_t>(t)].argument = CopyArgument::kCopyNumber;
  }
  table[1].routine = CalcForm1040;
  table[2].routine = CalcForm1040A;
  table[76].routine = CalcForm1040EZ;
  // A statement posts into whichever line it hangs from, so it needs its own slot.
  table[41] = {CalcStatement, CopyArgument::kCopyIndex};
  table[22].routine = CalcForm4137;
  table[35].routine = CalcForm8615;
  table[36].routine = CalcForm8814;
  table[43].routine = CalcW2;
  table[42].routine = CalcDependentsStatement;
  table[45].routine = CalcW2G;
  table[44].routine = CalcForm1099R;
  table[54].routine = CalcForm4972;
  table[34].routine = CalcForm8606;
  table[47].routine = CalcIraWorksheet;
  table[55].routine = CalcSocialSecurityWorksheet;
  table[56].routine = CalcExemptionsWorksheet;
  table[62].routine = CalcSelfEmployedHealthWorksheet;
  table[58].routine = CalcEarnedIncomeCredit;
  table[63].routine = CalcEarnedIncomeSelfEmployment;
  table[65].routine = CalcOtherIncomeStatement;
  table[69].routine = CalcRefundWorksheet;
  table[6].routine = CalcScheduleC;
  table[14].routine = CalcScheduleSE;
  table[4].routine = CalcScheduleB;
  table[38].routine = CalcSchedule1;
  table[70].routine = CalcInterestList;
  table[71].routine = CalcDividendList;
  table[13].routine = CalcScheduleR;
  table[40].routine = CalcSchedule3;
  table[68].routine = CalcClientInformation;
  table[75].routine = CalcNothing;
  table[18].routine = CalcForm2441;
  table[3].routine = CalcScheduleA;
  table[32].routine = CalcScheduleAList;
  table[57].routine = CalcItemizedWorksheet;
  table[39].routine = CalcSchedule2;
  table[60].routine = CalcCareProviders;
  // The other types' computations are added with their forms; until then their copies keep
  // the values they have.
  return table;
}

constexpr CalcTable kCalcRoutines = BuildTable();

}  // namespace

const CalcTable& CalcRoutines() { return kCalcRoutines; }

void CalcCopy(core::System& sys, int index, const CalcTable& routines) {
  if (index < 0 || index > sys.store.LastCopyIndex || index > core::kLastCopySlot) return;
  const core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(index)];
  const std::uint8_t t = copy.CopyType;
  if (t < 1 || t > core::kLastFormType) return;
  const CalcEntry& entry = routines[t];
  if (entry.routine == nullptr) return;
  switch (entry.argument) {
    case CopyArgument::kNone:
      entry.routine(sys, 0);
      return;
    case CopyArgument::kCopyNumber:
      entry.routine(sys, copy.Ordinal);
      return;
    case CopyArgument::kCopyIndex:
      entry.routine(sys, index);
      return;
  }
}

}  // namespace kelvra::calc
