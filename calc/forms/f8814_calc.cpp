#include "calc/forms/f8814_calc.h"

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/standing_line.h"
#include "calc/tax/tax_methods.h"
#include "forms/f8814_fields.h"

namespace kelvra::calc {

namespace f8814 = forms::f8814;

void CalcForm8814(core::System& sys, int copy) {
  FormLines lines(sys, f8814::kFormType);
  const ParentsElection e =
      ComputeParentsElection(lines.Value(f8814::L1A), lines.Value(f8814::L2A), lines.Value(f8814::L2B),
                             StandingValue(lines, f8814::L6), sys.options.RoundToDollars);
  lines.Put(f8814::L3, e.dividends);
  lines.Put(f8814::L4, e.childIncome);
  lines.Put(f8814::L5, e.firstExclusion);
  const Amount reported = lines.Put(f8814::L6, e.incomeReported);
  lines.Put(f8814::L7, e.secondExclusion);
  lines.Put(f8814::L8, e.taxed);
  const Amount tax = lines.Put(f8814::L9, e.tax);
  Publish(sys, kForm8814Summary, copy, f8814_summary::kIncomeReported, reported);
  Publish(sys, kForm8814Summary, copy, f8814_summary::kTax, tax);
}

}  // namespace kelvra::calc
