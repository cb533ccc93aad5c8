#include "calc/forms/self_employment_totals.h"

#include <algorithm>

#include "calc/attached_copies.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/forms/filing_status_rules.h"
#include "calc/forms/owned_copies.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "forms/form_types.h"

namespace kelvra::calc {

namespace f1040 = forms::f1040;

namespace {

constexpr std::string_view kExemptLabel = "Exempt F4361";

Amount PersonTotal(const core::System& sys, int slot, int person) { return Total(sys, slot + person); }

bool MarkedExempt(MainLines& main, int person) {
  return main.Char(person == 0 ? f1040::TAXPAYER_SE_EXEMPT : f1040::SPOUSE_SE_EXEMPT) != ' ';
}

}  // namespace

void SumBusinessProfits(core::System& sys, const CalcTable& routines) {
  using namespace schc_summary;
  MainLines main(sys);
  if (!HasCopy(sys, kScheduleCSummary.formType)) {
    SetTotal(sys, totals::kScheduleCProfit, main.Value(f1040::L12));
    return;
  }
  ComputeEachCopy(sys, kScheduleCSummary.formType, routines);
  for (int n = 1; n <= PublishedCopies(sys, kScheduleCSummary); ++n) {
    const int person = PersonOf(SummaryValue(sys, kScheduleCSummary, n, kOwner));
    const int slot = SummaryValue(sys, kScheduleCSummary, n, kStatutory) != 0 ? totals::kStatutoryProfit
                                                                                : totals::kScheduleCProfit;
    AddToTotal(sys, slot + person, SummaryValue(sys, kScheduleCSummary, n, kNetProfit));
  }
  Amount sum = 0;
  for (int person = 0; person < 2; ++person) {
    sum += PersonTotal(sys, totals::kScheduleCProfit, person) + PersonTotal(sys, totals::kStatutoryProfit, person);
  }
  main.Supply(f1040::L12, sum);
}

void SumFarmProfits(core::System& sys, const CalcTable& routines) {
  using namespace schf_summary;
  MainLines main(sys);
  if (!HasCopy(sys, kScheduleFSummary.formType)) {
    SetTotal(sys, totals::kFarmProfit, main.Value(f1040::L19));
    return;
  }
  ComputeEachCopy(sys, kScheduleFSummary.formType, routines);
  // The owner's farm total is each farm's own profit or loss, which self-employment counts
  // whatever the passive rules allow; line 19 takes line 36, a passive farm's loss limited.
  for (int n = 1; n <= PublishedCopies(sys, kScheduleFSummary); ++n) {
    const int person = PersonOf(SummaryValue(sys, kScheduleFSummary, n, kOwner));
    AddToTotal(sys, totals::kFarmProfit + person, SummaryValue(sys, kScheduleFSummary, n, kEarnings));
  }
  main.Supply(f1040::L19, SumPublished(sys, kScheduleFSummary, kNetProfit));
}

void ComputeSelfEmploymentTax(core::System& sys, char filingStatus, const CalcTable& routines) {
  using namespace schse_summary;
  MainLines main(sys);
  // Form 2106 is an employee's form: what it adds to income (reimbursements beyond the
  // expenses) is wages, so it counts for earned income below but not here.
  for (int person = 0; person < 2; ++person) {
    const Amount earnings =
        PersonTotal(sys, totals::kFarmProfit, person) + PersonTotal(sys, totals::kK1Farm, person) +
        PersonTotal(sys, totals::kScheduleCProfit, person) + PersonTotal(sys, totals::kK1SelfEmployment, person);
    SetTotal(sys, totals::kNetEarnings + person, earnings);
  }
  for (int person = 0; person < 2; ++person) {
    if (PersonTotal(sys, totals::kNetEarnings, person) <= kSelfEmploymentFloor || MarkedExempt(main, person) ||
        !PersonLacksOwnCopy(sys, kScheduleSESummary, kOwner, person)) {
      continue;
    }
    // Computed at once, so that the copy's owner is known before the spouse is looked at.
    const int index = AddFormCopy(sys, kScheduleSESummary.formType);
    if (index > 0) ComputeCopyAt(sys, index, routines);
  }
  ComputeEachCopy(sys, kScheduleSESummary.formType, routines);

  Amount tax = 0;
  for (int n = 1; n <= PublishedCopies(sys, kScheduleSESummary); ++n) {
    const Amount copyTax = SummaryValue(sys, kScheduleSESummary, n, kTax);
    AddToTotal(sys, totals::kSelfEmploymentTax + PersonOf(SummaryValue(sys, kScheduleSESummary, n, kOwner)), copyTax);
    tax += copyTax;
  }
  const Amount line47 = main.Supply(f1040::L47, tax);
  main.PutText(f1040::L47_LABEL, MarkedExempt(main, 0) || MarkedExempt(main, 1) ? kExemptLabel : "");

  const char round = sys.options.RoundToDollars;
  const Amount taxpayerHalf = ApplyRate(PersonTotal(sys, totals::kSelfEmploymentTax, 0), 5000, round);
  SetTotal(sys, totals::kHalfSelfEmploymentTax, taxpayerHalf);
  SetTotal(sys, totals::kHalfSelfEmploymentTax + 1,
           IsJoint(filingStatus) ? ApplyRate(line47, 5000, round) - taxpayerHalf : 0);
}

void ComputeEarnedIncome(core::System& sys) {
  MainLines main(sys);
  for (int person = 0; person < 2; ++person) {
    const Amount computed =
        PersonTotal(sys, totals::kW2Wages, person) + PersonTotal(sys, totals::kScheduleCProfit, person) +
        PersonTotal(sys, totals::kStatutoryProfit, person) + PersonTotal(sys, totals::kFarmProfit, person) +
        PersonTotal(sys, totals::kK1SelfEmployment, person) + PersonTotal(sys, totals::kK1Farm, person) +
        PersonTotal(sys, totals::kForm2106, person) - PersonTotal(sys, totals::kHalfSelfEmploymentTax, person);
    const Amount earned = main.Put(person == 0 ? f1040::EARNED_INCOME : f1040::SPOUSE_EARNED_INCOME, computed);
    SetTotal(sys, totals::kEarnedIncome + person, earned);
    // Taxable alimony counts as compensation for an IRA; the form does not say whose it is,
    // so it is the taxpayer's.
    SetTotal(sys, totals::kCompensation + person, earned + (person == 0 ? main.Value(f1040::L11) : 0));
  }
}

}  // namespace kelvra::calc
