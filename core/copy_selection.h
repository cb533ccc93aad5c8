// Making one copy of a FormType the live one.
#pragma once

#include "core/system.h"

namespace kelvra::core {

// Makes copy index the live copy of t. Single-copy types and a type with no live copy yet
// only take the index. Otherwise the live copy is parked and copy index is brought back, or
// starts empty when it was never parked. 1; 0 when the temporary work file failed (the
// message is shown): the copy that was live stays live, its data in memory unchanged.
[[nodiscard]] int SelectCopy(System& sys, std::uint8_t t, int index);

// t's screen current and copy index the live copy of t: 1, or 0 when the screen could not
// be read or the copy not brought back (the store has shown its message). For the steps that
// go on either way: the calculation, which reports nothing and works on what memory holds,
// and the steps that put back the copy the editor showed, whose next use tries again.
int ShowCopy(System& sys, std::uint8_t t, int index);
// t's screen current, for the same steps: 1, or 0 when it could not be read.
int ShowScreen(System& sys, std::uint8_t t);

}  // namespace kelvra::core
