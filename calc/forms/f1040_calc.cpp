#include "calc/forms/f1040_calc.h"

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/forms/dependents_calc.h"
#include "calc/forms/depreciation_adjustments.h"
#include "calc/forms/eicwk_calc.h"
#include "calc/forms/f1040_adjustments.h"
#include "calc/forms/f1040_income.h"
#include "calc/forms/f1040_tax.h"
#include "calc/forms/filing_status_rules.h"
#include "calc/forms/self_employment_totals.h"
#include "calc/forms/wage_totals.h"
#include "core/copy_selection.h"
#include "forms/form_types.h"

namespace kelvra::calc {

namespace {

// What both main forms do first: the totals from nothing, the filing status rules, the
// dependents, and the wages and distributions of the W-2s and 1099-Rs.
char StartMainComputation(core::System& sys, const CalcTable& routines) {
  core::ShowScreen(sys, sys.store.copies[0].CopyType);
  ClearSummaryTable(sys, kReturnTotals);
  const char filingStatus = NormaliseFilingStatus(sys);
  ComputeDependents(sys);
  SumW2Copies(sys, routines);
  PutWageLines(sys, filingStatus);
  Sum1099RCopies(sys);
  PutPensionLines(sys);
  return filingStatus;
}

}  // namespace

void CalcForm1040(core::System& sys, int) { ComputeForm1040(sys, CalcRoutines()); }
void CalcForm1040A(core::System& sys, int) { ComputeForm1040A(sys, CalcRoutines()); }

void ComputeForm1040(core::System& sys, const CalcTable& routines) {
  KeepCurrentCopy keep(sys);
  const char filingStatus = StartMainComputation(sys, routines);
  PutDependentCareBenefits(sys, forms::type::F2441);
  ComputeEmployeeExpenseForms(sys, routines);
  ComputeTipForms(sys, routines);
  PutLine7(sys);
  AddK1Items(sys, routines);
  ComputeInterestSchedule(sys, forms::type::SCHB, routines);
  ComputeStateRefund(sys, routines);
  SumBusinessProfits(sys, routines);
  ComputeCapitalGains(sys, filingStatus, routines);
  ComputeRentsAndRoyalties(sys, routines);
  SumFarmProfits(sys, routines);
  ComputeOtherIncome(sys, routines);
  SumDepreciationAdjustments(sys);
  ComputeSelfEmploymentTax(sys, filingStatus, routines);
  ComputeEarnedIncome(sys);
  ComputeIraDeductions(sys, filingStatus, routines);
  ComputeHealthInsurance(sys, routines);
  PutAdjustmentLines(sys);
  ComputeSocialSecurity(sys, routines);
  PutTotalIncome(sys);
  ComputeDependentCare(sys, forms::type::F2441, routines);
  // The earned income credit's health insurance part reduces Schedule A's medical expenses,
  // so the credit is figured before the schedule; line 56 is figured again with the payments,
  // after the alternative minimum tax.
  ComputeEarnedIncomeCreditLine(sys);
  ComputeItemizedDeductions(sys, routines);
  ComputeTaxLines(sys);
  ComputeCreditsAndPayments(sys);
}

void ComputeForm1040A(core::System& sys, const CalcTable& routines) {
  KeepCurrentCopy keep(sys);
  const char filingStatus = StartMainComputation(sys, routines);
  PutDependentCareBenefits(sys, forms::type::SCH2);
  PutLine7(sys);
  ComputeInterestSchedule(sys, forms::type::SCH1, routines);
  ComputeEarnedIncome(sys);
  ComputeIraDeductions(sys, filingStatus, routines);
  PutAdjustmentLines(sys);
  ComputeSocialSecurity(sys, routines);
  PutTotalIncome(sys);
  ComputeDependentCare(sys, forms::type::SCH2, routines);
  ComputeTaxLines(sys);
  ComputeCreditsAndPayments(sys);
}

}  // namespace kelvra::calc
