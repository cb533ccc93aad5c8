#include "calc/forms/f3903_calc.h"

#include <algorithm>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/meals_limit.h"
#include "calc/rounding.h"
#include "forms/f1040_fields.h"
#include "forms/f3903_fields.h"

namespace kelvra::calc {

namespace f = forms::f3903;

namespace {

// House-hunting and temporary quarters, and all indirect costs together; half of each for a
// married person filing separately.
constexpr Amount kHouseHuntingLimit = 150'000;
constexpr Amount kIndirectLimit = 300'000;

Amount NotBelowZero(Amount a) { return std::max<Amount>(a, 0); }

}  // namespace

void CalcForm3903(core::System& sys, int copy) {
  FormLines lines(sys, f::kFormType);
  const char round = sys.options.RoundToDollars;
  const bool separate = MainLines(sys).Char(forms::f1040::FILING_STATUS) == '3';
  const Amount share = separate ? 2 : 1;

  const Amount distance = lines.Put(f::L3, NotBelowZero(lines.Value(f::L1) - lines.Value(f::L2)));
  const Amount goods = lines.Value(f::L4);
  const Amount trip =
      lines.Put(f::L8, lines.Value(f::L5) +
                           lines.Put(f::L7, ApplyRate(lines.Value(f::L6), kMealsDeductibleRate, round)));
  const Amount hunting =
      lines.Put(f::L13, lines.Value(f::L9) + lines.Value(f::L10) +
                            lines.Put(f::L12, ApplyRate(lines.Value(f::L11), kMealsDeductibleRate, round)));
  const Amount limitedHunting = lines.Put(f::L16, std::min(hunting, kHouseHuntingLimit / share));
  const Amount indirect = lines.Put(f::L17, lines.Value(f::L14) + lines.Value(f::L15) + limitedHunting);
  const Amount limitedIndirect = lines.Put(f::L18, std::min(indirect, kIndirectLimit / share));
  // A move that fails the distance test gives no deduction, whatever its costs.
  const Amount deduction =
      lines.Put(f::L19, distance >= kMovingDistanceMiles ? goods + trip + limitedIndirect : 0);
  Publish(sys, kForm3903Summary, copy, f3903_summary::kDeduction, deduction);
}

}  // namespace kelvra::calc
