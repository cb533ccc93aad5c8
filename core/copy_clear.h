// Emptying the live line data of a FormType.
#pragma once

#include <cstdint>

#include "core/system.h"

namespace kelvra::core {

// Clears every field of t's current screen by its class (texts to blanks, one-character
// values to a blank, numbers to 0) and t's state bytes, so the live copy starts empty.
// Form 1040A first clears Form 1040 (they share the main record) and sets its copy count to
// 0. Schedules 1, 2 and 3 first clear the type whose layout they use (4, 18, 13), set its copy
// count to 0 and take over the working record without a swap. The passive activity
// worksheets (49, 50, 51) have nothing to clear.
void ClearCopyData(System& sys, std::uint8_t t);

}  // namespace kelvra::core
