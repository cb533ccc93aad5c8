#include "calc/attached_copies.h"

#include <algorithm>
#include <limits>

#include "core/copy_add.h"
#include "core/copy_delete.h"
#include "core/copy_selection.h"
#include "core/form_access.h"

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

int AddFormCopy(core::System& sys, std::uint8_t t) {
  const int index = core::AddEngineCopy(sys, t);
  if (index > 0) sys.figureWatch.ShapeChanged();
  return index;
}

bool RemoveAddedCopy(core::System& sys, int index) {
  if (index < 1 || index > sys.store.LastCopyIndex || !sys.store.copies[static_cast<std::size_t>(index)].InUse()) {
    return false;
  }
  // The copies at and after it move on the table's compaction.
  for (const int open : sys.OpenCopies) {
    if (open >= index) return false;
  }
  const std::uint8_t shownType = sys.screens.CurrentScreenType;
  const int shownCopy = shownType != 0 && !core::IsMainFormType(shownType) ? sys.forms[shownType].CurrentCopy : 0;
  const bool deleted = core::DeleteCopy(sys, index, true) == 1;
  core::CompactCopyTable(sys);
  sys.figureWatch.ShapeChanged();
  if (shownType != 0) {
    // A copy before the removed one kept its index; one after it moved down with the rest.
    if (shownCopy > 0 && shownCopy < index) {
      core::ShowCopy(sys, shownType, shownCopy);
    } else {
      core::ShowScreen(sys, shownType);
    }
  }
  return deleted;
}

}  // namespace kelvra::calc
