#include "calc/forms/sswk_calc.h"

#include <algorithm>

#include "calc/form_lines.h"
#include "calc/forms/income_totals.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "forms/sswk_fields.h"

namespace kelvra::calc {

namespace {
using M = forms::f1040::Field;
using W = forms::sswk::Field;
}  // namespace

Amount BenefitsBaseAmount(char filingStatus, bool livedApartAllYear) {
  if (filingStatus == '2') return 3'200'000;
  if (filingStatus == '3' && !livedApartAllYear) return 0;
  return 2'500'000;
}

void CalcSocialSecurityWorksheet(core::System& sys, int) {
  MainLines main(sys);
  FormLines wk(sys, forms::sswk::kFormType);
  const char round = sys.options.RoundToDollars;
  const char status = FilingStatusOf(main);
  const bool apart = LivedApartAllYear(main);

  // The benefits are typed on line 21a before the worksheet exists and on its line 1 after;
  // a blank line 1 takes them from line 21a, and line 1 then supplies line 21a.
  Amount benefits = wk.Value(W::L1);
  if (benefits == 0) benefits = wk.Put(W::L1, main.Value(M::L21A));
  benefits = main.Supply(M::L21A, benefits);

  const Amount half = wk.Put(W::L2, ApplyRate(benefits, 5000, round));
  const Amount income = wk.Put(W::L3, IncomeWithoutBenefits(main));
  const Amount exempt = wk.Put(W::L4, main.Value(M::L8B));
  const Amount sum = wk.Put(W::L5, half + income + exempt);
  const Amount adjustments =
      wk.Put(W::L6, main.Value(M::L24A) + main.Value(M::L24B) + AdjustmentsWithoutIra(main));
  const Amount modified = wk.Put(W::L7, sum - adjustments);
  const Amount base = wk.Put(W::L8, BenefitsBaseAmount(status, apart));
  const Amount over = wk.Put(W::L9, std::max<Amount>(modified - base, 0));
  const Amount halfOver = wk.Put(W::L10, ApplyRate(over, 5000, round));
  const Amount taxable = wk.Put(W::L11, benefits > 0 ? std::min(half, halfOver) : 0);

  // Form 1040A hangs the worksheet on the taxable amount instead, so it is supplied too.
  main.Supply(M::L21B, taxable);
  main.PutChar(M::L21B_BOX, apart ? 'D' : ' ');
}

}  // namespace kelvra::calc
