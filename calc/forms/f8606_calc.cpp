#include "calc/forms/f8606_calc.h"

#include <algorithm>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "forms/f8606_fields.h"

namespace kelvra::calc {

namespace {

using M = forms::f1040::Field;
using F = forms::f8606::Field;

// A copy without an owner belongs to the taxpayer, unless another copy already does.
char OwnerOf(core::System& sys, FormLines& form, int copy) {
  const auto entered = static_cast<char>(form.Value(F::OWNER));
  if (entered == '1' || entered == '2') return entered;
  const int copies = CopyCountOf(sys, forms::f8606::kFormType);
  for (int other = 1; other <= copies; ++other) {
    if (other != copy && SummaryValue(sys, kForm8606Summary, other, f8606_summary::kOwner) == '1') return '2';
  }
  return '1';
}

}  // namespace

void CalcForm8606(core::System& sys, int copy) {
  MainLines main(sys);
  FormLines form(sys, forms::f8606::kFormType);
  const char round = sys.options.RoundToDollars;

  const char owner = OwnerOf(sys, form, copy);
  form.Put(F::OWNER, owner);
  const int person = PersonOf(owner);

  const Amount nondeductible =
      form.Put(F::L1, main.Value(person == 0 ? M::IRA_NONDEDUCTIBLE : M::SPOUSE_IRA_NONDEDUCTIBLE));
  const Amount basis = form.Put(F::L3, nondeductible + form.Value(F::L2));
  const Amount distributions = form.Put(F::L7, Total(sys, totals::kIraGross + person));

  Amount nontaxable = 0;
  if (distributions == 0) {
    // Without distributions the whole basis carries over.
    for (const F line : {F::L5, F::L8, F::L9, F::L10, F::L11}) form.Put(line, 0);
    form.Put(F::L12, basis);
  } else {
    const Amount late = std::clamp<Amount>(form.Value(F::L4), 0, std::max<Amount>(nondeductible, 0));
    const Amount spread = form.Put(F::L5, basis - late);
    const Amount total = form.Put(F::L8, form.Value(F::L6) + distributions);
    const auto ratio = static_cast<std::int32_t>(form.Put(F::L9, std::clamp(RatioBP(spread, total), 0, 10'000)));
    nontaxable = form.Put(F::L10, ApplyRate(distributions, ratio, round));
    const Amount remaining = form.Put(F::L11, spread - nontaxable);
    form.Put(F::L12, late + remaining);
  }
  const Amount taxable = form.Put(F::L13, std::max<Amount>(distributions - nontaxable, 0));

  Publish(sys, kForm8606Summary, copy, f8606_summary::kOwner, owner);
  Publish(sys, kForm8606Summary, copy, f8606_summary::kTaxableDistributions, taxable);
  Publish(sys, kForm8606Summary, copy, f8606_summary::kNondeductible, nondeductible);
}

}  // namespace kelvra::calc
