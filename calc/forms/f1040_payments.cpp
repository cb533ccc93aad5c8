// Credits, other taxes, payments and the balance of the main form (Form 1040 lines 41 to 65;
// Form 1040A keeps the lines it has at the same places).
#include <algorithm>

#include "calc/attached_copies.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/forms/eicwk_calc.h"
#include "calc/forms/f1040_tax.h"
#include "calc/forms/f2210_calc.h"
#include "calc/forms/f5329_calc.h"
#include "calc/forms/f6251_calc.h"
#include "calc/forms/main_form_steps.h"
#include "calc/forms/refund_or_owed.h"
#include "calc/forms/wage_totals.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "core/form_access.h"
#include "forms/estwk_fields.h"
#include "forms/extwk_fields.h"
#include "forms/f1116_fields.h"
#include "forms/f2441_fields.h"
#include "forms/f3800_fields.h"
#include "forms/f4136_fields.h"
#include "forms/f5329_fields.h"
#include "forms/f8453_fields.h"
#include "forms/form_types.h"
#include "forms/recapwk_fields.h"
#include "forms/sch3_fields.h"
#include "forms/schr_fields.h"
#include "forms/w2_fields.h"

namespace kelvra::calc {

namespace {

namespace f1040 = forms::f1040;

// The foreign tax credits, from the last copy to the first.
void ComputeForeignTaxCredits(core::System& sys) {
  for (int n = CopyCountOf(sys, forms::f1116::kFormType); n >= 1; --n) {
    const int index = core::FindCopy(sys, forms::f1116::kFormType, n);
    if (index > 0) ComputeCopyAt(sys, index);
  }
}

// Lines 41 to 46, with the alternative minimum tax that limits them. Its tentative minimum tax
// before the foreign tax credit is figured first, for Form 1116's minimum tax credit; then the
// whole of it with the foreign tax credits, before the credits it limits are figured again.
Amount ComputeCredits(core::System& sys, MainLines& m, MinimumTaxResult& minimumTax) {
  if (m.IsForm1040()) {
    RunMinimumTax(sys);
    ComputeForeignTaxCredits(sys);
    minimumTax = RunMinimumTax(sys);
    ComputeCopiesOf(sys, forms::f2441::kFormType);
    ComputeCopiesOf(sys, forms::schr::kFormType);
    // Schedule R labels its credit when the minimum tax limits it; without one, no label.
    if (!HasCopy(sys, forms::schr::kFormType)) m.PutText(f1040::L42_LABEL, "");
    if (HasCopy(sys, forms::f3800::kFormType)) {
      ComputeEachCopy(sys, forms::f3800::kFormType);
      PutBox(m, f1040::L44A, m.Value(f1040::L44) > 0);
    }
  } else {
    // Form 1040A's credit for the elderly or the disabled comes from its Schedule 3.
    ComputeCopiesOf(sys, forms::sch3::kFormType);
  }
  const Amount credits = PutComputed(m, f1040::L45, m.Value(f1040::L41) + m.Value(f1040::L42) +
                                                        m.Value(f1040::L43) + m.Value(f1040::L44));
  // Form 1040A has no line for additional taxes: its tax is the line 38 total.
  const Amount tax = m.Has(f1040::L40) ? m.Value(f1040::L40) : m.Value(f1040::L38);
  return PutComputed(m, f1040::L46, std::max<Amount>(tax - credits, 0));
}

// Lines 49 and 51: the recapture worksheet, and a Form 5329 for each person with an early
// distribution.
void ComputeRecaptureAndPlanTaxes(core::System& sys) {
  if (HasCopy(sys, forms::recapwk::kFormType)) {
    ComputeCopiesOf(sys, forms::recapwk::kFormType);
    MainLines m(sys);
    PutBox(m, f1040::L49A, m.Value(f1040::L49) > 0);
  }
  const Amount planTaxes = ComputeRetirementPlanTaxes(sys);
  if (HasCopy(sys, forms::f5329::kFormType)) MainLines(sys).Supply(f1040::L51, planTaxes);
}

// Lines 52 and 53 with the taxes the W-2 codes report.
Amount ComputeTotalTax(MainLines& m, core::System& sys, Amount taxAfterCredits) {
  const Amount advanceEic = PutComputed(m, f1040::L52, Total(sys, totals::kW2AdvanceEic));
  // A main form without the lines of the W-2 code taxes does not take them.
  const Amount uncollected = m.Put(f1040::L53_UNCOLLECTED, Total(sys, totals::kW2Uncollected));
  const Amount excise = m.Put(f1040::L53_EXCISE, Total(sys, totals::kW2GoldenParachute));
  return PutComputed(m, f1040::L53,
                     taxAfterCredits + m.Value(f1040::L47) + m.Value(f1040::L48) + m.Value(f1040::L49) +
                         m.Value(f1040::L50) + m.Value(f1040::L51) + advanceEic + uncollected + excise);
}

// Line 58a: what more than one employer withheld of social security and Medicare tax, above
// what one person owes for the year (the most one employer may withhold).
void ComputeExcessSocialSecurity(core::System& sys, MainLines& m) {
  if (!HasCopy(sys, forms::w2::kFormType)) return;
  Amount excess = 0;
  for (int person = 0; person < 2; ++person) {
    excess += std::max<Amount>(Total(sys, totals::kSocialSecurityTax + person) - kSocialSecurityTaxCap, 0);
    excess += std::max<Amount>(Total(sys, totals::kMedicareTax + person) - kMedicareTaxCap, 0);
  }
  m.Put(f1040::L58A, RoundAmount(excess, sys.options.RoundToDollars));
}

// Lines 54 to 60.
Amount ComputePayments(core::System& sys, MainLines& m) {
  const Amount withheld = PutComputed(m, f1040::L54_W2, Total(sys, totals::kW2Withholding)) +
                          PutComputed(m, f1040::L54_1099R, Total(sys, totals::k1099RWithholding)) +
                          m.Put(f1040::L54_BACKUP, Total(sys, totals::kK1BackupWithholding)) +
                          m.Value(f1040::L54_OTHER);
  const Amount line54 = PutComputed(m, f1040::L54, withheld);
  const Amount line55 =
      PutComputed(m, f1040::L55, m.Value(f1040::L55_APPLIED) + m.Value(f1040::L55_PAYMENT_1) +
                                     m.Value(f1040::L55_PAYMENT_2) + m.Value(f1040::L55_PAYMENT_3) +
                                     m.Value(f1040::L55_PAYMENT_4));
  ComputeExcessSocialSecurity(sys, m);
  if (HasCopy(sys, forms::f4136::kFormType)) {
    ComputeEachCopy(sys, forms::f4136::kFormType);
    PutBox(m, f1040::L59B, true);
  } else if (m.Value(f1040::L59) == 0) {
    PutBox(m, f1040::L59B, false);
  }
  ComputeEarnedIncomeCreditLine(sys);
  // The extension payment worksheet reads the other payments, the credit among them.
  ComputeCopiesOf(sys, forms::extwk::kFormType);
  return PutComputed(m, f1040::L60, line54 + line55 + m.Value(f1040::L56) + m.Value(f1040::L57) +
                                        m.Value(f1040::L58A) + m.Value(f1040::L58B) + m.Value(f1040::L59));
}

}  // namespace

void ComputeCreditsAndPayments(core::System& sys) {
  MainLines m(sys);
  MinimumTaxResult minimumTax;
  const Amount taxAfterCredits = ComputeCredits(sys, m, minimumTax);
  // Form 1040A has none of the other taxes but the advance earned income credit payments.
  if (m.IsForm1040()) {
    SettleMinimumTaxForm(sys, minimumTax);
    ComputeRecaptureAndPlanTaxes(sys);
  }
  const Amount totalTax = ComputeTotalTax(m, sys, taxAfterCredits);
  const Amount payments = ComputePayments(sys, m);
  ComputeEstimatedTaxPenalty(sys);
  ComputeRefundOrAmountOwed(m, totalTax, payments);
  KeepKnownDepositCodes(m);
  ComputeCopiesOf(sys, forms::f8453::kFormType);
  ComputeCopiesOf(sys, forms::estwk::kFormType);
}

}  // namespace kelvra::calc
