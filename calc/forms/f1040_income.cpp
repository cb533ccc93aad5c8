#include "calc/forms/f1040_income.h"

#include <algorithm>
#include <initializer_list>

#include "calc/attached_copies.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/forms/f4684_calc.h"
#include "calc/forms/filing_status_rules.h"
#include "calc/forms/k1_calc.h"
#include "calc/forms/k1_activities.h"
#include "calc/forms/k1_royalties.h"
#include "calc/forms/passive_activities.h"
#include "calc/forms/schd_calc.h"
#include "calc/forms/sche2w_calc.h"
#include "calc/main_lines.h"
#include "calc/tax/tax_on_income.h"
#include "forms/form_types.h"

namespace kelvra::calc {

namespace f1040 = forms::f1040;

namespace {

constexpr std::string_view kCareBenefitsLabel = "DCB";

void AddWhenMissing(core::System& sys, std::uint8_t t, bool wanted) {
  if (wanted && !HasCopy(sys, t)) AddFormCopy(sys, t);
}

// A form's published figure, summed over its copies, as one of Schedule D's inputs.
void PassToScheduleD(core::System& sys, const SummaryTable& table, int slot, int input) {
  Publish(sys, kScheduleDInputs, 1, input, SumPublished(sys, table, slot));
}

Amount SumOf(MainLines& main, std::initializer_list<f1040::Field> lines) {
  Amount sum = 0;
  for (const f1040::Field line : lines) sum += main.Value(line);
  return sum;
}

// The dependent care benefits that the care form finds taxable: 0 without one.
Amount TaxableCareBenefits(const core::System& sys) { return Total(sys, totals::kTaxableDependentCare); }

}  // namespace

void PutWageLines(core::System& sys, char filingStatus) {
  if (!IsJoint(filingStatus)) SetTotal(sys, totals::kW2Wages + 1, 0);
  MainLines main(sys);
  main.Supply(f1040::L7_WAGES, Total(sys, totals::kW2Wages));
  main.Supply(f1040::L7_SPOUSE_WAGES, Total(sys, totals::kW2Wages + 1));
}

void PutDependentCareBenefits(core::System& sys, std::uint8_t careForm) {
  if (!HasCopy(sys, careForm)) MainLines(sys).Put(f1040::L7_DEPENDENT_CARE, Total(sys, totals::kW2DependentCare));
}

void ComputeEmployeeExpenseForms(core::System& sys, const CalcTable& routines) {
  using namespace f2106_summary;
  ComputeEachCopy(sys, kForm2106Summary.formType, routines);
  // Reimbursements beyond the expenses are the owner's wages: on line 7 and in his earned
  // income, not in his self-employment income.
  for (int n = 1; n <= PublishedCopies(sys, kForm2106Summary); ++n) {
    AddToTotal(sys, totals::kForm2106 + PersonOf(SummaryValue(sys, kForm2106Summary, n, kOwner)),
               SummaryValue(sys, kForm2106Summary, n, kExcessReimbursements));
  }
  MainLines(sys).Put(f1040::L7_REIMBURSEMENTS, Total(sys, totals::kForm2106) + Total(sys, totals::kForm2106 + 1));
}

void PutLine7(core::System& sys) {
  MainLines main(sys);
  main.Put(f1040::L7_DISABILITY, Total(sys, totals::kDisabilityPensions));
  main.Put(f1040::L7, SumOf(main, {f1040::L7_WAGES, f1040::L7_SPOUSE_WAGES, f1040::L7_REIMBURSEMENTS,
                                   f1040::L7_TIPS, f1040::L7_DISABILITY, f1040::L7_OTHER}));
}

void AddK1Items(core::System& sys, const CalcTable& routines) {
  ComputeEachCopy(sys, forms::type::K1, routines);
  SumK1Records(sys);
}

void ComputeInterestSchedule(core::System& sys, std::uint8_t schedule, const CalcTable& routines) {
  AddWhenMissing(sys, schedule, Total(sys, totals::kK1Interest) != 0 || Total(sys, totals::kK1Dividends) != 0);
  ComputeEachCopy(sys, schedule, routines);
  MainLines main(sys);
  // Only the schedule's lists give tax-exempt interest of the first kind.
  if (!HasCopy(sys, schedule)) main.Put(f1040::L8B_LISTED, 0);
  main.Put(f1040::L8B, SumOf(main, {f1040::L8B_LISTED, f1040::L8B_OTHER}));
}

void ComputeStateRefund(core::System& sys, const CalcTable& routines) {
  ComputeEachCopy(sys, forms::type::REFWK, routines);
}

void ComputeCapitalGains(core::System& sys, char filingStatus, const CalcTable& routines) {
  AddWhenMissing(sys, forms::type::SCHD,
                 Total(sys, totals::kK1ShortGain) != 0 || Total(sys, totals::kK1ShortLoss) != 0 ||
                     Total(sys, totals::kK1LongGain) != 0 || Total(sys, totals::kK1LongLoss) != 0);
  // The forms that feed Schedule D publish their gains for it afresh on every run.
  ClearSummaryTable(sys, kScheduleDInputs);
  // The home's taxable gain and the installment sales not reported on Form 4797 go to
  // Schedule D by their term; an installment sale reported on Form 4797 calls for that form.
  ComputeEachCopy(sys, forms::type::F2119, routines);
  PassToScheduleD(sys, kForm2119Summary, f2119_summary::kShortTermGain, schd_inputs::kForm2119ShortGain);
  PassToScheduleD(sys, kForm2119Summary, f2119_summary::kLongTermGain, schd_inputs::kForm2119LongGain);
  ComputeEachCopy(sys, forms::type::F6252, routines);
  PassToScheduleD(sys, kForm6252Summary, f6252_summary::kShortTermGain, schd_inputs::kForm6252ShortGain);
  PassToScheduleD(sys, kForm6252Summary, f6252_summary::kLongTermGain, schd_inputs::kForm6252LongGain);
  const Amount installmentFor4797 = SumPublished(sys, kForm6252Summary, f6252_summary::kForm4797Gain) +
                                    SumPublished(sys, kForm6252Summary, f6252_summary::kRecapture);
  // A property of the list lost to a casualty calls for Form 4684, whose business casualties
  // Form 4797 then takes on lines 3 and 14.
  ComputeEachCopy(sys, forms::type::F4797P, routines);
  AddWhenMissing(sys, forms::type::F4684, SumPublished(sys, kForm4797PropertySummary, f4797p_summary::kCasualty) != 0);
  ComputeEachCopy(sys, forms::type::F4684, routines);
  const bool casualtyFor4797 = SummaryValue(sys, kForm4684Summary, 1, f4684_summary::kForm4797Ordinary) != 0 ||
                               SummaryValue(sys, kForm4684Summary, 1, f4684_summary::kForm4797Section1231) != 0;
  AddWhenMissing(sys, forms::type::F4797,
                 Total(sys, totals::kK1Section1231) != 0 || installmentFor4797 != 0 || casualtyFor4797);
  ComputeEachCopy(sys, forms::type::F4797, routines);
  // Form 4797's ordinary gain or loss is line 15; without the form the line stands as entered.
  if (HasCopy(sys, forms::type::F4797)) {
    MainLines(sys).Put(f1040::L15, SumPublished(sys, kForm4797Summary, f4797_summary::kOrdinaryGain));
  }
  bool otherFormGain = false;
  for (int slot = 0; slot < kScheduleDInputs.slots; ++slot) {
    otherFormGain |= SummaryValue(sys, kScheduleDInputs, 1, slot) != 0;
  }
  AddWhenMissing(sys, forms::type::SCHD, otherFormGain);

  // Capital gain distributions are taxed at 28% at most, which only Schedule D figures: above
  // the start of the 28% bracket they call for one.
  MainLines main(sys);
  if (HasCopy(sys, forms::type::SCHB) && !HasCopy(sys, forms::type::SCHD)) {
    main.Put(f1040::L14, Total(sys, totals::kCapitalGainDistributions));
  }
  AddWhenMissing(sys, forms::type::SCHD,
                 main.Value(f1040::L37) > BracketStart('L', 'T', filingStatus) && main.Value(f1040::L14) > 0);
  // The detail lists publish their totals when their own copies are computed (every edit of
  // one recalculates its chain, and a whole recalculation computes them all): the schedule
  // reads what they published.
  ComputeEachCopy(sys, forms::type::SCHD, routines);
  if (HasCopy(sys, forms::type::SCHD)) {
    main.Put(f1040::L14, 0);
  } else {
    SettleScheduleDWorksheets(sys);  // a worksheet left without its schedule
  }
}

void ComputeRentsAndRoyalties(core::System& sys, const CalcTable& routines) {
  // The passive activities are recorded afresh as their forms are computed; Form 8582, added
  // for any passive loss (of the year or carried from 1992), then limits them, and the forms
  // are computed again to take the loss it allows each activity.
  ClearPassiveActivities(sys);
  // The records' royalties stand on Schedule E page 1 as properties of their own.
  SettleK1RoyaltyProperties(sys);
  // A passive farm is an activity too: Schedule F is computed here as well, and again once
  // the form has limited its loss (the farm totals then follow).
  for (const std::uint8_t t : {forms::type::SCHE, forms::type::SCHF}) ComputeEachCopy(sys, t, routines);
  RecordK1PassiveActivities(sys);
  bool passiveLoss = false;
  for (const PassiveRecord& r : PassiveActivities(sys)) passiveLoss |= r.activity.loss > 0 || r.activity.prior > 0;
  AddWhenMissing(sys, forms::type::F8582, passiveLoss);
  if (HasCopy(sys, forms::type::F8582)) {
    ComputeEachCopy(sys, forms::type::F8582, routines);
    for (const std::uint8_t t : {forms::type::SCHE, forms::type::SCHF}) ComputeEachCopy(sys, t, routines);
  }
  // A record with anything for page 2 (its activity's results) calls for the page.
  bool page2 = false;
  for (const K1Activity& a : K1Activities(sys, false)) page2 |= a.Reported();
  AddWhenMissing(sys, forms::type::SCHE2, page2);
  SettleScheduleE2Worksheets(sys);
  for (const std::uint8_t t : {forms::type::SCHE2W, forms::type::SCHE2}) ComputeEachCopy(sys, t, routines);
  MainLines main(sys);
  // The rental and royalty part of line 18 is the sum of the Schedule E page 1 copies' line 26;
  // without a copy it counts as entered.
  if (HasCopy(sys, kScheduleESummary.formType)) {
    main.Supply(f1040::L18_SCHE, SumPublished(sys, kScheduleESummary, sche_summary::kResult));
  }
  // A K-1 record may hang from line 18 itself: the total is supplied over its state byte.
  main.Supply(f1040::L18, SumOf(main, {f1040::L18_SCHE, f1040::L18_SCHE2}));
}

void ComputeOtherIncome(core::System& sys, const CalcTable& routines) {
  ComputeEachCopy(sys, kForm8814Summary.formType, routines);
  const Amount reported = SumPublished(sys, kForm8814Summary, f8814_summary::kIncomeReported);
  SetTotal(sys, totals::kForm8814Income, reported);
  // Gambling winnings are other income; the tax withheld from them joins the W-2 withholding.
  ComputeEachCopy(sys, kW2GSummary.formType, routines);
  const Amount winnings = SumPublished(sys, kW2GSummary, w2g_summary::kWinnings);
  const Amount withheld = SumPublished(sys, kW2GSummary, w2g_summary::kWithheld);
  SetTotal(sys, totals::kW2GWinnings, winnings);
  SetTotal(sys, totals::kW2GWithholding, withheld);
  AddToTotal(sys, totals::kW2Withholding, withheld);
  AddWhenMissing(sys, forms::type::OTHINC,
                 reported != 0 || winnings != 0 || Total(sys, totals::kK1OtherIncome) != 0);
  ComputeEachCopy(sys, forms::type::OTHINC, routines);
}

void ComputeSocialSecurity(core::System& sys, const CalcTable& routines) {
  MainLines main(sys);
  AddWhenMissing(sys, forms::type::SSWK, main.Value(f1040::L21A) > 0);
  if (HasCopy(sys, forms::type::SSWK)) {
    ComputeEachCopy(sys, forms::type::SSWK, routines);
    return;
  }
  main.Put(f1040::L21B, 0);
  main.Put(f1040::L21B_BOX, 0);
}

void PutTotalIncome(core::System& sys) {
  MainLines main(sys);
  const Amount total =
      main.Put(f1040::L23, SumOf(main, {f1040::L7, f1040::L8A, f1040::L9, f1040::L10, f1040::L11, f1040::L12,
                                        f1040::L13, f1040::L14, f1040::L15, f1040::L16B, f1040::L17B, f1040::L18,
                                        f1040::L19, f1040::L20, f1040::L21B, f1040::L22}));
  const Amount agi = main.Put(f1040::L31, total - main.Value(f1040::L30));
  main.Put(f1040::L32, agi);
}

void ComputeDependentCare(core::System& sys, std::uint8_t careForm, const CalcTable& routines) {
  ComputeEachCopy(sys, careForm, routines);
  const Amount taxable = TaxableCareBenefits(sys);
  MainLines main(sys);
  // With a care form, line 7's dependent care part is what the form finds taxable.
  if (HasCopy(sys, careForm)) main.Put(f1040::L7_DEPENDENT_CARE, taxable);
  if (taxable != 0) {
    main.Put(f1040::L7, main.Value(f1040::L7) + taxable);
    main.Put(f1040::L23, main.Value(f1040::L23) + taxable);
    main.Put(f1040::EARNED_INCOME, main.Value(f1040::EARNED_INCOME) + taxable);
    AddToTotal(sys, totals::kEarnedIncome, taxable);
    const Amount agi = main.Put(f1040::L31, main.Value(f1040::L31) + taxable);
    main.Put(f1040::L32, agi);
  }
  main.PutText(f1040::L7_LABEL, taxable > 0 ? kCareBenefitsLabel : "");
}

void ComputeItemizedDeductions(core::System& sys, const CalcTable& routines) {
  AddWhenMissing(sys, forms::type::F4952, Total(sys, totals::kK1InvestmentInterest) != 0);
  AddWhenMissing(sys, forms::type::SCHA, Total(sys, totals::kK1Portfolio) != 0 ||
                                             SummaryValue(sys, kK1Totals, 1, k1_totals::kCharity) != 0);
  ComputeEachCopy(sys, forms::type::F4952, routines);
  ComputeEachCopy(sys, forms::type::F3903, routines);
  // The casualty loss passes 10% of adjusted gross income, known only now: the form is
  // computed again, and a loss it leaves calls for a Schedule A.
  ComputeEachCopy(sys, forms::type::F4684, routines);
  AddWhenMissing(sys, forms::type::SCHA,
                 HasCopy(sys, forms::type::F4684) &&
                     (SumPublished(sys, kForm4684Summary, f4684_summary::kScheduleA) > 0 ||
                      IncomeProducingCasualtyLoss(sys) > 0));
  // Employee business expenses are deductible only as itemized deductions.
  AddWhenMissing(sys, forms::type::SCHA, SumPublished(sys, kForm2106Summary, f2106_summary::kDeduction) > 0);
  ComputeEachCopy(sys, forms::type::SCHA, routines);
  // Schedule A writes its total beside line 34; without it nothing is itemized.
  if (!HasCopy(sys, forms::type::SCHA)) MainLines(sys).Put(f1040::L34_ITEMIZED, 0);
}

}  // namespace kelvra::calc
