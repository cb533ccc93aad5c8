// The check that guards starting and loading a return: the temporary work file can be made
// and its drive has room for the copies that will be parked there.
#pragma once

#include "core/system.h"

namespace kelvra::core {

// Free bytes the temporary drive needs for a new return and for loading one.
inline constexpr std::uint64_t kTempSpaceForNewReturn = 20000;
inline constexpr std::uint64_t kTempSpaceForLoad = 12000;

// purpose '1' a new return, '2' a load. 1 when work may go on; 0 after showing why not.
[[nodiscard]] int CheckTempSpace(System& sys, char purpose);

}  // namespace kelvra::core
