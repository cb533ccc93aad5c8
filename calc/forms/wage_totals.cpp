#include "calc/forms/wage_totals.h"

#include <algorithm>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/forms/owned_copies.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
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
  // Each copy's figures are read once and summed here; the totals are written once at the end.
  const bool statutoryScheduleC[2] = {HasStatutoryScheduleC(sys, kTaxpayerOwner), HasStatutoryScheduleC(sys, kSpouseOwner)};
  Amount wages[2]{}, socialSecurityTax[2]{}, medicareTax[2]{}, socialSecurityWages[2]{}, medicareWages[2]{};
  Amount withheld = 0, advanceEic = 0, dependentCare = 0, uncollected = 0, goldenParachute = 0;
  const int copies = CopiesOf(sys, kW2Summary);
  for (int n = 1; n <= copies; ++n) {
    auto value = [&](int slot) { return SummaryValue(sys, kW2Summary, n, slot); };
    if (value(kStatutory) != 0 || statutoryScheduleC[PersonOf(value(kOwner))]) {
      ComputeCopyAt(sys, core::FindCopy(sys, kW2Summary.formType, n), routines);
    }
    const int person = PersonOf(value(kOwner));
    if (value(kStatutory) == 0) wages[person] += value(kWages);
    socialSecurityTax[person] += std::min(value(kSocialSecurityTax), kSocialSecurityTaxCap);
    medicareTax[person] += std::min(value(kMedicareTax), kMedicareTaxCap);
    socialSecurityWages[person] += value(kSocialSecurityWages);
    medicareWages[person] += value(kMedicareWages);
    withheld += value(kWithheld);
    advanceEic += value(kAdvanceEic);
    dependentCare += value(kDependentCare);
    uncollected += value(kUncollectedTax);
    goldenParachute += value(kGoldenParachute);
  }
  if (copies == 0) return;
  for (int person = 0; person < 2; ++person) {
    AddToTotal(sys, totals::kW2Wages + person, wages[person]);
    AddToTotal(sys, totals::kSocialSecurityTax + person, socialSecurityTax[person]);
    AddToTotal(sys, totals::kMedicareTax + person, medicareTax[person]);
    AddToTotal(sys, totals::kSocialSecurityWages + person, socialSecurityWages[person]);
    AddToTotal(sys, totals::kMedicareWages + person, medicareWages[person]);
  }
  AddToTotal(sys, totals::kW2Withholding, withheld);
  AddToTotal(sys, totals::kW2AdvanceEic, advanceEic);
  AddToTotal(sys, totals::kW2DependentCare, dependentCare);
  AddToTotal(sys, totals::kW2Uncollected, uncollected);
  AddToTotal(sys, totals::kW2GoldenParachute, goldenParachute);
}

void Sum1099RCopies(core::System& sys) {
  using namespace r1099_summary;
  // As for the W-2s: each copy read once, each total written once.
  Amount withheld = 0, disability = 0, pensionsGross = 0, pensionsTaxable = 0;
  Amount lumpCapitalGain[2]{}, lumpOrdinary[2]{}, iraGross[2]{}, iraTaxable[2]{};
  const int copies = CopiesOf(sys, k1099RSummary);
  for (int n = 1; n <= copies; ++n) {
    auto value = [&](int slot) { return SummaryValue(sys, k1099RSummary, n, slot); };
    const int person = PersonOf(value(kOwner));
    withheld += value(kWithheld);
    if (value(kEarly) != 0) SetTotal(sys, totals::kEarlyDistribution + person, 1);
    if (value(kLumpSum) != 0) {
      lumpCapitalGain[person] += value(kCapitalGain);
      lumpOrdinary[person] += value(kOrdinary);
      SetTotal(sys, totals::kLumpPercent + person, value(kPercent));
    }
    if (value(kTakenBy4972) != 0) continue;
    if (value(kIra) != 0) {
      iraGross[person] += value(kGross);
      iraTaxable[person] += value(kTaxable);
    } else if (value(kDisability) != 0) {
      disability += value(kTaxable);
    } else {
      pensionsGross += value(kGross);
      pensionsTaxable += value(kTaxable);
    }
  }
  if (copies == 0) return;
  AddToTotal(sys, totals::k1099RWithholding, withheld);
  for (int person = 0; person < 2; ++person) {
    AddToTotal(sys, totals::kLumpCapitalGain + person, lumpCapitalGain[person]);
    AddToTotal(sys, totals::kLumpOrdinary + person, lumpOrdinary[person]);
    AddToTotal(sys, totals::kIraGross + person, iraGross[person]);
    AddToTotal(sys, totals::kIraTaxable + person, iraTaxable[person]);
  }
  AddToTotal(sys, totals::kDisabilityPensions, disability);
  AddToTotal(sys, totals::kPensionsGross, pensionsGross);
  AddToTotal(sys, totals::kPensionsTaxable, pensionsTaxable);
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
