// The copy list: the copies of one form (or those attached to one line) by their
// descriptions, followed by free "New Copy" slots, 13 items to a screen, on a page of the
// menu screens. Enter on a copy picks it, Enter on a free slot creates a new copy.
#pragma once

#include <cstdint>
#include <span>

#include "core/system.h"

namespace kelvra::entry {

inline constexpr int kCopyListPage = 12;
inline constexpr int kCopyListItemsPerScreen = 13;
inline constexpr std::string_view kNewCopyText = "New Copy";

// The item after the one last chosen, kept from one showing of the list to the next; 0
// once the last slot was chosen.
struct CopyListMemory {
  int position = 0;
};

// Shows the copies (indexes into the copy table) of form type t and free slots after them up
// to slotCount items in all. Returns the chosen copy's index, the new copy's index (or -2
// when it was refused) for a free slot, or -1 for Esc or F10. The new copy hangs from line
// fieldIndex of the parent copy.
int ChooseCopy(core::System& sys, CopyListMemory& memory, std::uint8_t t, int parentIndex, int fieldIndex,
               std::span<const int> copies, int slotCount);

}  // namespace kelvra::entry
