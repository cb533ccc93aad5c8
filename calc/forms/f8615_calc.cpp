#include "calc/forms/f8615_calc.h"

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/standing_line.h"
#include "calc/main_lines.h"
#include "calc/tax/tax_methods.h"
#include "forms/f1040_fields.h"
#include "forms/f8615_fields.h"

namespace kelvra::calc {

namespace {

namespace f1040 = forms::f1040;
namespace f8615 = forms::f8615;

// A filing status code the form does not know is taken as single.
char StatusOrSingle(Amount code) { return code >= '1' && code <= '5' ? static_cast<char>(code) : '1'; }

}  // namespace

void CalcForm8615(core::System& sys, int copy) {
  FormLines lines(sys, f8615::kFormType);
  MainLines main(sys);

  ChildTaxFacts facts;
  facts.totalIncome = main.Value(f1040::L23);
  facts.wages = main.Value(f1040::L7);
  facts.businessIncome = main.Value(f1040::L12);
  facts.farmIncome = main.Value(f1040::L19);
  facts.earlyWithdrawalPenalty = main.Value(f1040::L28);
  facts.taxableIncome = main.Value(f1040::L37);
  facts.childStatus = StatusOrSingle(static_cast<unsigned char>(main.Char(f1040::FILING_STATUS)));
  facts.capitalGainWorksheetTax = main.IsForm1040() ? main.Value(f1040::L38_CGTW) : 0;
  facts.parentsStatus = StatusOrSingle(lines.Value(f8615::PARENT_STATUS));
  facts.parentsTaxableIncome = lines.Value(f8615::L6);
  facts.otherChildrenIncome = lines.Value(f8615::L7);
  facts.parentsTax = lines.Value(f8615::L10);
  facts.investmentIncome = StandingValue(lines, f8615::L1);
  facts.allowance = StandingValue(lines, f8615::L2);
  facts.tentativeTax = StandingValue(lines, f8615::L9);
  facts.taxOnRest = StandingValue(lines, f8615::L15);
  facts.taxAtChildsRate = StandingValue(lines, f8615::L17);

  const ChildTax t = ComputeChildTax(facts, sys.options.RoundToDollars);
  // With no net investment income the form stops at line 3: every later computed line is 0.
  // The parent's figures stay as entered, so that they are not lost while the child's income
  // is still being typed.
  const bool stops = t.netInvestmentIncome == 0;
  lines.Put(f8615::L1, t.investmentIncome);
  lines.Put(f8615::L2, t.allowance);
  lines.Put(f8615::L3, t.netInvestmentIncome);
  lines.Put(f8615::L4, t.taxableIncome);
  lines.Put(f8615::L5, t.smaller);
  lines.Put(f8615::L8, t.combinedIncome);
  lines.Put(f8615::L9, t.tentativeTax);
  lines.Put(f8615::L11, t.tentativeChildTax);
  lines.Put(f8615::L12A, t.allChildrenIncome);
  lines.Put(f8615::L12B, t.otherChildrenIncome != 0 ? t.share : 0);
  lines.Put(f8615::L13, t.childShare);
  lines.Put(f8615::L14, t.rest);
  lines.Put(f8615::L15, t.taxOnRest);
  lines.Put(f8615::L16, t.sum);
  lines.Put(f8615::L17, t.taxAtChildsRate);
  lines.Put(f8615::L17_WORKSHEET, CheckBox(!stops && t.worksheetUsed));
  const Amount tax = lines.Put(f8615::L18, t.tax);
  Publish(sys, kForm8615Summary, copy, f8615_summary::kTax, tax);
}

}  // namespace kelvra::calc
