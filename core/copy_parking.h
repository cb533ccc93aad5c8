// Parking a copy's line data in the temporary work file and bringing it back: the record is
// the type's line data followed by its state bytes, placed by the copy's SpillPos.
#pragma once

#include "core/system.h"

namespace kelvra::core {

// Writes the live data of the copy's type as the copy's record: appended the first time,
// written over its old place later. 1; or 0 after showing "Error with temp storage file",
// with the live data untouched.
[[nodiscard]] int SpillCopy(System& sys, int index);

// Reads the copy's record into its type's live data. 1; or 0 after showing "Error with temp
// storage file", with the live data as it was before.
[[nodiscard]] int RestoreCopy(System& sys, int index);

}  // namespace kelvra::core
