#include "calc/forms/eicsup_calc.h"

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/statutory_employee.h"
#include "forms/eicsup_fields.h"
#include "forms/eicwk_fields.h"

namespace kelvra::calc {

namespace {
using S = forms::eicsup::Field;
}  // namespace

void CalcEarnedIncomeSelfEmployment(core::System& sys, int) {
  FormLines wk(sys, forms::eicsup::kFormType);
  const Amount earnings =
      wk.Put(S::L1, Total(sys, totals::kNetEarnings) + Total(sys, totals::kNetEarnings + 1));
  const Amount halfTax = wk.Put(
      S::L2, Total(sys, totals::kHalfSelfEmploymentTax) + Total(sys, totals::kHalfSelfEmploymentTax + 1));
  // A loss counts too: it lowers the earned income.
  const Amount selfEmployed = wk.Put(S::L3, earnings - halfTax);
  // A statutory employee pays no self-employment tax on the wages his Schedule C reports, yet
  // they are earned income.
  const Amount statutory = wk.Put(S::L4, StatutoryWagesOnScheduleC(sys));
  const Amount earned = wk.Put(S::L5, selfEmployed + statutory);
  if (HasCopy(sys, forms::eicwk::kFormType)) {
    FormLines(sys, forms::eicwk::kFormType).Supply(forms::eicwk::L3, earned);
  }
}

}  // namespace kelvra::calc
