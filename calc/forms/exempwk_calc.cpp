#include "calc/forms/exempwk_calc.h"

#include "calc/form_lines.h"
#include "calc/forms/income_totals.h"
#include "calc/main_lines.h"
#include "calc/tax/exemptions.h"
#include "forms/exempwk_fields.h"

namespace kelvra::calc {

namespace {
using M = forms::f1040::Field;
using W = forms::exempwk::Field;
}  // namespace

void CalcExemptionsWorksheet(core::System& sys, int) {
  MainLines main(sys);
  FormLines wk(sys, forms::exempwk::kFormType);
  const char status = FilingStatusOf(main);
  const auto count = static_cast<std::int32_t>(main.Value(M::L6E));
  const ExemptionsWorksheet sheet =
      ComputeExemptionsWorksheet(status, count, main.Value(M::L32), sys.options.RoundToDollars);

  wk.Put(W::L1, sheet.excess > 0 ? 'Y' : 'N');
  wk.Put(W::L2, sheet.full);
  wk.Put(W::L3, sheet.income);
  wk.Put(W::L4, sheet.threshold);
  wk.Put(W::L5, sheet.excess);
  // Two percent a step.
  wk.Put(W::L6, sheet.percent / 200);
  wk.Put(W::L7, sheet.percent);
  wk.Put(W::L8, sheet.reduction);
  const Amount deduction = wk.Put(W::L9, sheet.deduction);
  main.Supply(M::L36, deduction);
}

}  // namespace kelvra::calc
