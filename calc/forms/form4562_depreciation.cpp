#include "calc/forms/form4562_depreciation.h"

#include <array>

#include "calc/attached_copies.h"
#include "calc/copy_summary.h"

namespace kelvra::calc {

Amount AttachedForm4562Depreciation(core::System& sys, std::uint8_t parentType, int parentCopy) {
  std::array<Amount, kForm4562Summary.copies> values{};
  const int copies = PublishedCopies(sys, kForm4562Summary);
  for (int n = 1; n <= copies; ++n)
    values[static_cast<std::size_t>(n - 1)] = SummaryValue(sys, kForm4562Summary, n, f4562_summary::kDepreciation);
  return SumAttachedCopies(sys, kForm4562Summary.formType, parentType, static_cast<std::uint8_t>(parentCopy), values);
}

}  // namespace kelvra::calc
