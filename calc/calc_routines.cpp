#include "calc/calc_routines.h"

#include "calc/all_form_routines.h"
#include "calc/statement_total.h"
#include "core/form_access.h"
#include "forms/form_types.h"

namespace kelvra::calc {

namespace {

// The client information form holds no figures; its routine only makes its data live.
void CalcClientInformation(core::System& sys, int) { core::SwapInForm(sys, forms::type::CLIENT); }

// The electronic-filing supporting form holds entered data only.
void CalcNothing(core::System&, int) {}

void CalcStatement(core::System& sys, int index) { PostStatementTotal(sys, index); }

constexpr CalcTable BuildTable() {
  CalcTable table{};
  // Each routine is given what its form declares (nothing, the copy number or the index).
  for (std::size_t t = 0; t < table.size(); ++t) table[t].argument = forms::kFormTraits[t].calcArgument;
  const auto add = [&table](std::uint8_t type, CalcRoutine routine) {
    table[type].routine = routine;
  };
  add(forms::type::F1040, CalcForm1040);
  add(forms::type::F1040A, CalcForm1040A);
  add(forms::type::F1040EZ, CalcForm1040EZ);
  add(forms::type::STMT, CalcStatement);
  add(forms::type::F2210, CalcForm2210);
  add(forms::type::F4136, CalcForm4136);
  add(forms::type::RECAPWK, CalcRecaptureWorksheet);
  add(forms::type::F4137, CalcForm4137);
  add(forms::type::F3903, CalcForm3903);
  add(forms::type::F4952, CalcForm4952);
  add(forms::type::F8582, CalcForm8582);
  add(forms::type::F8829, CalcForm8829);
  add(forms::type::F4562H, CalcHomeDepreciationLine);
  add(forms::type::F8615, CalcForm8615);
  add(forms::type::F5329, CalcForm5329);
  add(forms::type::F6251, CalcForm6251);
  add(forms::type::F3800, CalcForm3800);
  add(forms::type::F1116, CalcForm1116);
  add(forms::type::F8814, CalcForm8814);
  add(forms::type::W2, CalcW2);
  add(forms::type::DEPEND, CalcDependentsStatement);
  add(forms::type::W2G, CalcW2G);
  add(forms::type::F1099R, CalcForm1099R);
  add(forms::type::K1, CalcK1);
  add(forms::type::F4972, CalcForm4972);
  add(forms::type::F8606, CalcForm8606);
  add(forms::type::IRAWK, CalcIraWorksheet);
  add(forms::type::SSWK, CalcSocialSecurityWorksheet);
  add(forms::type::EXEMPWK, CalcExemptionsWorksheet);
  add(forms::type::SEHIWK, CalcSelfEmployedHealthWorksheet);
  add(forms::type::EICWK, CalcEarnedIncomeCredit);
  add(forms::type::EICSUP, CalcEarnedIncomeSelfEmployment);
  add(forms::type::OTHINC, CalcOtherIncomeStatement);
  add(forms::type::REFWK, CalcRefundWorksheet);
  add(forms::type::SCHC, CalcScheduleC);
  add(forms::type::SCHE, CalcScheduleE);
  add(forms::type::SCHE2, CalcSchedulePage2);
  add(forms::type::SCHE2W, CalcScheduleE2Worksheet);
  add(forms::type::SCHF, CalcScheduleF);
  add(forms::type::EXTWK, CalcExtensionWorksheet);
  add(forms::type::ESTWK, CalcEstimatedTaxWorksheet);
  add(forms::type::SCHSE, CalcScheduleSE);
  add(forms::type::SCHB, CalcScheduleB);
  add(forms::type::SCH1, CalcSchedule1);
  add(forms::type::INTLIST, CalcInterestList);
  add(forms::type::SCHD, CalcScheduleD);
  add(forms::type::SCHDST, CalcShortSaleList);
  add(forms::type::SCHDLT, CalcLongSaleList);
  add(forms::type::CAPLOSS, CalcCapitalLossCarryover);
  add(forms::type::SCHDTAX, CalcCapitalGainTaxWorksheet);
  add(forms::type::DIVLIST, CalcDividendList);
  add(forms::type::SCHR, CalcScheduleR);
  add(forms::type::SCH3, CalcSchedule3);
  add(forms::type::CLIENT, CalcClientInformation);
  add(forms::type::EFSUP, CalcNothing);
  add(forms::type::F2441, CalcForm2441);
  add(forms::type::SCHA, CalcScheduleA);
  add(forms::type::SCHASUP, CalcScheduleAList);
  add(forms::type::ITEMWK, CalcItemizedWorksheet);
  add(forms::type::SCH2, CalcSchedule2);
  add(forms::type::PROVIDER, CalcCareProviders);
  add(forms::type::F2119, CalcForm2119);
  add(forms::type::F6252, CalcForm6252);
  add(forms::type::F4684, CalcForm4684);
  add(forms::type::F4562, CalcForm4562);
  add(forms::type::F2106, CalcForm2106);
  add(forms::type::ASSET, CalcAsset);
  add(forms::type::F4797P, CalcForm4797Property);
  add(forms::type::F4797, CalcForm4797);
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
