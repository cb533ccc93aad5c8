#include "calc/attached_copies.h"

#include <algorithm>
#include <limits>

#include "core/copy_add.h"

namespace kelvra::calc {

Amount SumAttachedCopies(core::System& sys, std::uint8_t t, std::uint8_t parentType,
                         std::uint8_t parentOrdinal, std::span<const Amount> values) {
  if (t == 0 || t >= core::kFormTypeCount) return 0;
  const core::FormEntry& entry = sys.forms[t];
  // The chain from its head gives the copies in the order of their numbers.
  std::int64_t sum = 0;
  int index = entry.FirstCopy;
  for (std::size_t i = 0; i < entry.CopyCount && i < values.size() && index != 0; ++i) {
    const core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(index)];
    if (copy.ParentType == parentType && copy.ParentOrdinal == parentOrdinal) sum += values[i];
    if (copy.NextCopy == index) break;  // the tail
    index = copy.NextCopy;
  }
  // Exact: a sum of stored amounts cannot pass 64 bits; storing it keeps what does not fit as
  // the too-large mark.
  return sum;
}

int AddFormCopy(core::System& sys, std::uint8_t t) { return core::AddEngineCopy(sys, t); }

}  // namespace kelvra::calc
