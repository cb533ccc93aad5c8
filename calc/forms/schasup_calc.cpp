#include "calc/forms/schasup_calc.h"

#include <algorithm>
#include <limits>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "core/form_access.h"
#include "forms/scha_fields.h"
#include "forms/schasup_fields.h"

namespace kelvra::calc {

namespace {
namespace list = forms::schasup;
constexpr int kRows = list::rows::AMOUNT;
}  // namespace

void CalcScheduleAList(core::System& sys, int copy) {
  FormLines lines(sys, list::kFormType);
  std::int64_t sum = 0;
  for (int row = 0; row < kRows; ++row) sum += lines.RowValue(list::AMOUNT_1, row);
  // Exact in 64 bits; a total that does not fit its line is stored as the too-large mark.
  const Amount total = lines.Put(list::TOTAL, sum);
  Publish(sys, kScheduleASupportSummary, copy, schasup_summary::kTotal, total);
}

std::optional<Amount> ScheduleAListTotal(const core::System& sys, std::uint8_t field) {
  std::optional<Amount> total;
  const int copies = PublishedCopies(sys, kScheduleASupportSummary);
  for (int n = 1; n <= copies; ++n) {
    const int index = core::FindCopy(sys, list::kFormType, n);
    if (index <= 0) break;
    const core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(index)];
    if (copy.ParentType != forms::scha::kFormType || copy.ParentField != field) continue;
    total = total.value_or(0) + SummaryValue(sys, kScheduleASupportSummary, n, schasup_summary::kTotal);
  }
  return total;
}

}  // namespace kelvra::calc
