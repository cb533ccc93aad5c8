// Making one copy of a FormType the live one.
#pragma once

#include "core/system.h"

namespace kelvra::core {

// Makes copy index the live copy of t. Single-copy types and a type with no live copy yet
// only take the index. Otherwise the live copy is parked and copy index is brought back, or
// starts empty when it was never parked. 1; 0 when the temporary work file failed (the
// message is shown): the copy that was live stays live, its data in memory unchanged.
int SelectCopy(System& sys, std::uint8_t t, int index);

}  // namespace kelvra::core
