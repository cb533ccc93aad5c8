// Creating a copy of a supporting form on a line of its parent copy, within the limits of the
// return: a screen for the form, room in the temporary work file for one more copy, a free
// slot in the copy table and a parent that is not too deep.
#pragma once

#include <cstdint>

#include "core/system.h"

namespace kelvra::entry {

// Free bytes the temporary drive must have before a copy of a multi-copy form is created.
inline constexpr std::uint64_t kTempSpaceForCopy = 20000;

// Creates a copy of form type t attached to line fieldIndex of the parent copy. It hangs at
// the lines the attach table gives the type on that parent form, else at the line itself;
// the parent's state bytes of both lines take the new index. Returns the new copy's index,
// or -2 after showing why not. When several limits are met, the message of the last one
// checked stands: no screen, temporary space, a full copy table, the chain depth.
int CreateCopy(core::System& sys, std::uint8_t t, int parentIndex, int fieldIndex);

}  // namespace kelvra::entry
