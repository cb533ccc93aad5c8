#include "calc/forms/sehiwk_calc.h"

#include <algorithm>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "forms/sehiwk_fields.h"

namespace kelvra::calc {

namespace {
using M = forms::f1040::Field;
using W = forms::sehiwk::Field;
}  // namespace

void CalcSelfEmployedHealthWorksheet(core::System& sys, int) {
  MainLines main(sys);
  FormLines wk(sys, forms::sehiwk::kFormType);
  const char round = sys.options.RoundToDollars;

  const Amount premiums = wk.Put(W::L1, main.Value(M::L26_PREMIUMS));
  const Amount quarter = wk.Put(W::L2, ApplyRate(premiums, 2500, round));
  // Earned income counts self-employment only: the net earnings of both spouses less the
  // deductions that come out of them.
  const Amount earnings =
      wk.Put(W::L3A, Total(sys, totals::kNetEarnings) + Total(sys, totals::kNetEarnings + 1));
  const Amount halfTax = wk.Put(W::L3B, main.Value(M::L25));
  const Amount keogh = wk.Put(W::L3C, main.Value(M::L27));
  const Amount earned = wk.Put(W::L3, std::max<Amount>(earnings - halfTax - keogh, 0));
  const Amount deduction = wk.Put(W::L4, std::min(quarter, earned));
  main.Supply(M::L26, deduction);
}

}  // namespace kelvra::calc
