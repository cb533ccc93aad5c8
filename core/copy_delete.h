// The store side of deleting copies (the user is asked elsewhere): a copy goes with every
// copy attached to it, the chain of its type closes over the gap, and afterwards the table
// is compacted and the attachment bytes are written again.
#pragma once

#include "core/system.h"

namespace kelvra::core {

// Deletes the copy and, first and deepest first, every copy attached to it. Its data is
// cleared, its parent loses the attachment bytes (and with withTotals its numeric parent
// fields and the totals the copy published), the copies after it move down one number, and
// its slot is marked free for CompactCopyTable. 1; 0 when a copy could not be made live
// (the temporary work file failed and its message is shown), which stops the deletion.
int DeleteCopy(System& sys, int index, bool withTotals);

// Takes the copy out of its type's chain: its predecessor points past it (or to itself when
// it was the tail), the head moves on when it was the head, later copies and the copies
// attached to them are numbered one less.
void UnlinkCopy(System& sys, int index);

// Removes the free slots, moving later ones down and every index that pointed past a removed
// slot with them, then writes each copy's index into its parent's attachment bytes again.
void CompactCopyTable(System& sys);

}  // namespace kelvra::core
