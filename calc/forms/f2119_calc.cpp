#include "calc/forms/f2119_calc.h"

#include <algorithm>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/f2119_fields.h"

namespace kelvra::calc {

namespace f2119 = forms::f2119;
namespace f1040 = forms::f1040;

namespace {

bool IsYes(FormLines& lines, f2119::Field f) { return lines.Value(f) == 'Y'; }

// The exclusion is open to a seller who was 55 or older on the date of sale, owned and used
// the home as the main home for 3 of the 5 years before it, and elects it.
bool ExclusionElected(FormLines& lines) {
  const Amount who = lines.Value(f2119::L9A);
  return who >= '1' && who <= '3' && IsYes(lines, f2119::L9B) && IsYes(lines, f2119::L9C);
}

}  // namespace

void CalcForm2119(core::System& sys, int) {
  FormLines lines(sys, f2119::kFormType);
  MainLines main(sys);

  // Part II.
  const Amount realized = lines.Put(f2119::L6, lines.Value(f2119::L4) - lines.Value(f2119::L5));
  const Amount gain = lines.Put(f2119::L8, realized - lines.Value(f2119::L7));

  // Part III: a loss on the sale of a home is not deductible, so there is nothing to exclude.
  const Amount limit =
      main.Char(f1040::FILING_STATUS) == '3' ? kHomeExclusionLimitSeparate : kHomeExclusionLimit;
  const Amount exclusion =
      lines.Put(f2119::L10, gain > 0 && ExclusionElected(lines) ? std::min(gain, limit) : 0);

  // Part IV: without a new home the whole remaining gain is taxable; with one, only the part
  // of the adjusted sales price that the new home did not absorb.
  const Amount remaining = lines.Put(f2119::L11, std::max<Amount>(gain - exclusion, 0));
  const bool newHome = IsYes(lines, f2119::NEW_HOME);
  const Amount cost = lines.Value(f2119::L15B);
  const Amount reduction = lines.Put(f2119::L13, newHome ? exclusion + lines.Value(f2119::L12) : 0);
  const Amount adjustedPrice = lines.Put(f2119::L14, newHome ? realized - reduction : 0);
  const Amount unabsorbed = lines.Put(f2119::L16, newHome ? std::max<Amount>(adjustedPrice - cost, 0) : 0);
  const Amount taxable = lines.Put(f2119::L17, newHome ? std::min(remaining, unabsorbed) : remaining);
  const Amount postponed = lines.Put(f2119::L18, remaining - taxable);
  lines.Put(f2119::L19, newHome ? cost - postponed : 0);

  const bool shortTerm = lines.Value(f2119::TERM) == 'S';
  Publish(sys, kForm2119Summary, 1, f2119_summary::kShortTermGain, shortTerm ? taxable : 0);
  Publish(sys, kForm2119Summary, 1, f2119_summary::kLongTermGain, shortTerm ? 0 : taxable);
  Publish(sys, kForm2119Summary, 1, f2119_summary::kExclusion, exclusion);
}

}  // namespace kelvra::calc
