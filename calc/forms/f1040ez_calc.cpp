#include "calc/forms/f1040ez_calc.h"

#include <algorithm>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/forms/f1040_income.h"
#include "calc/forms/main_form_steps.h"
#include "calc/forms/refund_or_owed.h"
#include "calc/forms/wage_totals.h"
#include "calc/main_lines.h"
#include "calc/tax/exemptions.h"
#include "calc/tax/standard_deduction.h"
#include "calc/tax/tax_on_income.h"
#include "forms/f1040ez_fields.h"

namespace kelvra::calc {

namespace {

namespace f1040 = forms::f1040;
namespace f1040ez = forms::f1040ez;

// Line 5: the standard deduction of the status (for someone another can claim, the wages
// but at least $600 and at most that amount) and an exemption for each person no one else
// can claim.
Amount StandardAndExemptions(MainLines& m, char status, Amount wages) {
  const bool youClaimed = Checked(m, f1040::L33B);
  const bool spouseClaimed = Checked(m, f1040::L33B_SPOUSE);
  StandardDeductionFacts facts;
  facts.filingStatus = status;
  facts.youDependent = youClaimed;
  facts.spouseDependent = spouseClaimed;
  facts.yourEarnedIncome = wages;
  const std::int32_t exemptions = (youClaimed ? 0 : 1) + (status == '2' && !spouseClaimed ? 1 : 0);
  m.Put(f1040::L6E, exemptions);
  return StandardDeduction(facts) + FullExemptions(exemptions);
}

}  // namespace

void CalcForm1040EZ(core::System& sys, int) {
  KeepCurrentCopy keep(sys);
  MainLines m(sys);
  if (m.Char(f1040::FILING_STATUS) == ' ') m.PutChar(f1040::FILING_STATUS, '1');
  const char status = m.Char(f1040::FILING_STATUS);

  ClearSummaryTable(sys, kReturnTotals);
  SumW2Copies(sys);
  PutWageLines(sys, status);
  const Amount wages = m.Put(f1040::L7, m.Value(f1040::L7_WAGES) + m.Value(f1040::L7_SPOUSE_WAGES));
  const Amount income = m.Put(f1040::L31, wages + m.Value(f1040::L8A));
  const Amount allowed = m.Own().Put(f1040ez::L5, StandardAndExemptions(m, status, wages));
  // The printed form: when line 5 is larger than line 4, line 6 is 0.
  const Amount taxable = m.Put(f1040::L37, std::max<Amount>(income - allowed, 0));
  const Amount tax = m.Put(f1040::L38, TaxOnIncome(taxable, kTaxTable, status, sys.options.RoundToDollars));
  sys.MarginalRate = MarginalRate(taxable, status);
  const Amount withheld = m.Put(f1040::L54, Total(sys, totals::kW2Withholding));
  ComputeRefundOrAmountOwed(m, tax, withheld);
  KeepKnownDepositCodes(m);
}

}  // namespace kelvra::calc
