#include "calc/forms/f4684_calc.h"

#include <algorithm>
#include <array>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "forms/f1040_fields.h"
#include "forms/f4684_fields.h"

namespace kelvra::calc {

namespace f4684 = forms::f4684;
namespace f1040 = forms::f1040;

namespace {

// The lines of one item (one column of the form).
struct ItemLines {
  f4684::Field basis, reimbursed, gain, before, after, fall, smaller, loss;
};

constexpr std::array<ItemLines, 4> kItems = {{
    {f4684::L2_A, f4684::L3_A, f4684::L4_A, f4684::L5_A, f4684::L6_A, f4684::L7_A, f4684::L8_A, f4684::L9_A},
    {f4684::L2_B, f4684::L3_B, f4684::L4_B, f4684::L5_B, f4684::L6_B, f4684::L7_B, f4684::L8_B, f4684::L9_B},
    {f4684::L2_C, f4684::L3_C, f4684::L4_C, f4684::L5_C, f4684::L6_C, f4684::L7_C, f4684::L8_C, f4684::L9_C},
    {f4684::L2_D, f4684::L3_D, f4684::L4_D, f4684::L5_D, f4684::L6_D, f4684::L7_D, f4684::L8_D, f4684::L9_D},
}};

struct ItemTotals {
  Amount losses = 0;
  Amount floors = 0;
  Amount gains = 0;
};

ItemTotals ComputeItems(FormLines& lines) {
  ItemTotals totals;
  for (const ItemLines& item : kItems) {
    const Amount basis = lines.Value(item.basis);
    const Amount reimbursed = lines.Value(item.reimbursed);
    totals.gains += lines.Put(item.gain, std::max<Amount>(reimbursed - basis, 0));
    const Amount fall = lines.Put(item.fall, std::max<Amount>(lines.Value(item.before) - lines.Value(item.after), 0));
    const Amount smaller = lines.Put(item.smaller, std::min(basis, fall));
    const Amount loss = lines.Put(item.loss, std::max<Amount>(smaller - reimbursed, 0));
    totals.losses += loss;
    totals.floors += std::min(loss, kCasualtyFloor);
  }
  return totals;
}

}  // namespace

void CalcForm4684(core::System& sys, int) {
  FormLines lines(sys, f4684::kFormType);
  MainLines main(sys);

  const ItemTotals items = ComputeItems(lines);
  lines.Put(f4684::L10, items.losses);
  const Amount floors = lines.Put(f4684::L11, items.floors);
  const Amount loss = lines.Put(f4684::L12, items.losses - floors);
  const Amount gains = lines.Put(f4684::L13, items.gains);
  const Amount losses = lines.Put(f4684::L14, loss);
  const Amount netGain = lines.Put(f4684::L15, std::max<Amount>(gains - losses, 0));
  const Amount netLoss = lines.Put(f4684::L16, std::max<Amount>(losses - gains, 0));
  const Amount incomeFloor = lines.Put(
      f4684::L17, netLoss > 0 ? ApplyRate(std::max<Amount>(main.Value(f1040::L32), 0), kCasualtyIncomeRate,
                                          sys.options.RoundToDollars)
                              : 0);
  const Amount deductible = lines.Put(f4684::L18, std::max<Amount>(netLoss - incomeFloor, 0));

  const bool shortTerm = lines.Value(f4684::TERM) == 'S';
  Publish(sys, kForm4684Summary, 1, f4684_summary::kScheduleA, deductible);
  Publish(sys, kForm4684Summary, 1, f4684_summary::kScheduleD, netGain);
  Publish(sys, kScheduleDInputs, 1, shortTerm ? schd_inputs::kForm4684Short : schd_inputs::kForm4684Long, netGain);
}

}  // namespace kelvra::calc
