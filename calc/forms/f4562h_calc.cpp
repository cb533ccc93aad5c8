#include "calc/forms/f4562h_calc.h"

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "forms/f4562h_fields.h"
#include "forms/f8829_fields.h"

namespace kelvra::calc {

namespace f = forms::f4562h;

namespace {

// The Form 8829 copy the line hangs from, 0 when it hangs from none.
int HomeOfficeOf(const core::System& sys, int copy) {
  for (int index = 1; index <= sys.store.LastCopyIndex && index <= core::kLastCopySlot; ++index) {
    const core::FormCopy& c = sys.store.copies[static_cast<std::size_t>(index)];
    if (c.CopyType == f::kFormType && c.Ordinal == copy)
      return c.ParentType == forms::f8829::kFormType ? c.ParentOrdinal : 0;
  }
  return 0;
}

}  // namespace

void CalcHomeDepreciationLine(core::System& sys, int copy) {
  FormLines lines(sys, f::kFormType);
  const int home = HomeOfficeOf(sys, copy);
  const bool thirtyNine = SummaryValue(sys, kForm8829Summary, home, f8829_summary::kThirtyNineYears) != 0;
  lines.PutText(f::DESCRIPTION, "Home office");
  lines.PutText(f::RECOVERY_PERIOD, thirtyNine ? "39.0" : "31.5");
  lines.PutText(f::CONVENTION, "MM");
  lines.PutText(f::METHOD, "S/L");
  lines.Put(f::BASIS, SummaryValue(sys, kForm8829Summary, home, f8829_summary::kBusinessBasis));
  lines.Put(f::DEPRECIATION, SummaryValue(sys, kForm8829Summary, home, f8829_summary::kDepreciation));
}

}  // namespace kelvra::calc
