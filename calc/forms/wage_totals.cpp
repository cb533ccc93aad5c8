#include "calc/forms/wage_totals.h"

#include <algorithm>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/forms/owned_copies.h"
#include "calc/main_lines.h"
#include "core/form_access.h"

namespace kelvra::calc {

namespace f1040 = forms::f1040;

namespace {

// The copies of a table's type that have a place to publish in.
int CopiesOf(const core::System& sys, const SummaryTable& table) {
  return std::min(CopyCountOf(sys, table.formType), static_cast<int>(table.copies));
}

bool HasStatutoryScheduleC(const core::System& sys, Amount owner) {
  for (int n = 1; n <= CopiesOf(sys, kScheduleCSummary); ++n) {
    if (SummaryValue(sys, kScheduleCSummary, n, schc_summary::kStatutory) != 0 &&
        PersonOf(SummaryValue(sys, kScheduleCSummary, n, schc_summary::kOwner)) == PersonOf(owner)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void SumW2Copies(core::System& sys, const CalcTable& routines) {
  using namespace w2_summary;
  for (int n = 1; n <= CopiesOf(sys, kW2Summary); ++n) {
    auto value = [&](int slot) { return SummaryValue(sys, kW2Summary, n, slot); };
    if (value(kStatutory) != 0 || HasStatutoryScheduleC(sys, value(kOwner))) {
      ComputeCopyAt(sys, core::FindCopy(sys, kW2Summary.formType, n), routines);
    }
    const int person = PersonOf(value(kOwner));
    if (value(kStatutory) == 0) AddToTotal(sys, totals::kW2Wages + person, value(kWages));
    AddToTotal(sys, totals::kSocialSecurityTax + person, std::min(value(kSocialSecurityTax), kSocialSecurityTaxCap));
    AddToTotal(sys, totals::kMedicareTax + person, std::min(value(kMedicareTax), kMedicareTaxCap));
    AddToTotal(sys, totals::kSocialSecurityWages + person, value(kSocialSecurityWages));
    AddToTotal(sys, totals::kMedicareWages + person, value(kMedicareWages));
    AddToTotal(sys, totals::kW2Withholding, value(kWithheld));
    AddToTotal(sys, totals::kW2AdvanceEic, value(kAdvanceEic));
    AddToTotal(sys, totals::kW2DependentCare, value(kDependentCare));
    AddToTotal(sys, totals::kW2Uncollected, value(kUncollectedTax));
    AddToTotal(sys, totals::kW2GoldenParachute, value(kGoldenParachute));
  }
}

void Sum1099RCopies(core::System& sys) {
  using namespace r1099_summary;
  for (int n = 1; n <= CopiesOf(sys, k1099RSummary); ++n) {
    auto value = [&](int slot) { return SummaryValue(sys, k1099RSummary, n, slot); };
    const int person = PersonOf(value(kOwner));
    AddToTotal(sys, totals::k1099RWithholding, value(kWithheld));
    if (value(kEarly) != 0) SetTotal(sys, totals::kEarlyDistribution + person, 1);
    if (value(kLumpSum) != 0) {
      AddToTotal(sys, totals::kLumpCapitalGain + person, value(kCapitalGain));
      AddToTotal(sys, totals::kLumpOrdinary + person, value(kOrdinary));
      SetTotal(sys, totals::kLumpPercent + person, value(kPercent));
    }
    if (value(kTakenBy4972) != 0) continue;
    if (value(kIra) != 0) {
      AddToTotal(sys, totals::kIraGross + person, value(kGross));
      AddToTotal(sys, totals::kIraTaxable + person, value(kTaxable));
    } else if (value(kDisability) != 0) {
      AddToTotal(sys, totals::kDisabilityPensions, value(kTaxable));
    } else {
      AddToTotal(sys, totals::kPensionsGross, value(kGross));
      AddToTotal(sys, totals::kPensionsTaxable, value(kTaxable));
    }
  }
}

void PutPensionLines(core::System& sys) {
  if (!HasCopy(sys, k1099RSummary.formType)) {
    MainLines(sys).Put(f1040::L17_LUMP_SUM, 0);
    return;
  }
  Amount iraTaxable = 0;
  for (int person = 0; person < 2; ++person) {
    iraTaxable += PersonLacksOwnCopy(sys, kForm8606Summary, f8606_summary::kOwner, person)
                      ? Total(sys, totals::kIraTaxable + person)
                      : SumOwnedCopies(sys, kForm8606Summary, f8606_summary::kOwner,
                                       f8606_summary::kTaxableDistributions, person);
  }
  Amount lumpSums = 0;
  for (int n = 1; n <= CopiesOf(sys, k1099RSummary); ++n) {
    if (SummaryValue(sys, k1099RSummary, n, r1099_summary::kTakenBy4972) != 0) {
      lumpSums += SummaryValue(sys, k1099RSummary, n, r1099_summary::kTaxable);
    }
  }
  MainLines main(sys);
  main.Supply(f1040::L16A, Total(sys, totals::kIraGross) + Total(sys, totals::kIraGross + 1));
  main.Supply(f1040::L16B, iraTaxable);
  main.Supply(f1040::L17A, Total(sys, totals::kPensionsGross));
  main.Supply(f1040::L17B, Total(sys, totals::kPensionsTaxable));
  main.Put(f1040::L17_LUMP_SUM, lumpSums);
}

void ComputeTipForms(core::System& sys, const CalcTable& routines) {
  using namespace f4137_summary;
  ComputeEachCopy(sys, kForm4137Summary.formType, routines);
  MainLines main(sys);
  Amount tips = 0;
  Amount tax = 0;
  for (int n = 1; n <= CopiesOf(sys, kForm4137Summary); ++n) {
    const Amount unreported = SummaryValue(sys, kForm4137Summary, n, kUnreportedTips);
    AddToTotal(sys, totals::kW2Wages + PersonOf(SummaryValue(sys, kForm4137Summary, n, kOwner)), unreported);
    tips += unreported;
    tax += SummaryValue(sys, kForm4137Summary, n, kTax);
  }
  main.Put(f1040::L7_TIPS, tips);
  if (HasCopy(sys, kForm4137Summary.formType)) main.Supply(f1040::L50, tax);
}

}  // namespace kelvra::calc
