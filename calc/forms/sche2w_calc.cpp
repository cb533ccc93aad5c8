#include "calc/forms/sche2w_calc.h"

#include <vector>

#include "calc/attached_copies.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/k1_activities.h"
#include "core/form_access.h"
#include "forms/form_types.h"
#include "forms/sche2w_fields.h"

namespace kelvra::calc {

namespace w = forms::sche2w;

void CalcScheduleE2Worksheet(core::System& sys, int copy) {
  const std::vector<K1Activity> records = K1Activities(sys);
  FormLines lines(sys, w::kFormType);
  const bool known = copy >= 1 && static_cast<std::size_t>(copy) <= records.size();
  const K1Activity a = known ? records[static_cast<std::size_t>(copy - 1)] : K1Activity{};
  auto item = [&](int slot) { return known ? SummaryValue(sys, kK1Summary, copy, slot) : 0; };

  lines.PutText(w::NAME, a.name);
  lines.Put(w::PART, known ? a.PartLetter() : 0);
  lines.Put(w::PASSIVE, !known ? 0 : a.passive ? 'Y' : 'N');
  lines.Put(w::ORDINARY, item(k1_summary::kOrdinary));
  lines.Put(w::RENTAL, item(k1_summary::kRentalRealEstate));
  lines.Put(w::OTHER, item(k1_summary::kOtherRental));
  lines.Put(w::PASSIVE_179, a.passive ? item(k1_summary::kSection179) : 0);
  lines.Put(w::ACTIVITY, a.activity);
  lines.Put(w::PRIOR, a.prior);
  lines.Put(w::ALLOWED, a.passive ? -a.passiveLossAllowed : 0);
  lines.Put(w::CARRYOVER, a.carryover);
  lines.Put(w::COL_G, a.passiveLossAllowed);
  lines.Put(w::COL_H, a.passiveIncome);
  lines.Put(w::COL_I, a.nonpassiveLoss);
  lines.Put(w::COL_J, a.section179);
  lines.Put(w::COL_K, a.nonpassiveIncome);
  lines.Put(w::RESULT, a.Result());
}

void SettleScheduleE2Worksheets(core::System& sys) {
  if (!HasCopy(sys, forms::type::SCHE2)) return;
  const int records = CopyCountOf(sys, forms::type::K1);
  for (int n = CopyCountOf(sys, w::kFormType); n < records; ++n) {
    if (AddFormCopy(sys, w::kFormType) <= 0) break;
  }
  // From the last one down, so the numbers of those that stay do not move.
  for (int n = CopyCountOf(sys, w::kFormType); n > records; --n) {
    if (!RemoveAddedCopy(sys, core::FindCopy(sys, w::kFormType, n))) break;
  }
}

}  // namespace kelvra::calc
