// Starting a return: forgetting the one in memory and opening an empty main form.
#pragma once

#include <cstdint>

#include "core/system.h"

namespace kelvra::core {

// Forgets the return in memory before another is started or loaded: its name, description,
// copies and the totals its calculation published.
void ClearReturnInMemory(System& sys);

// Starts an empty return of main form type 1, 2 or 76 (Form 1040, 1040A or 1040EZ): slot 0
// holds the main form with cleared line data, and the form editor is entered on it. Forms
// 1040A and 1040EZ share Form 1040's record, so its whole field set is cleared first and its
// copy count left at 0.
void StartNewReturn(System& sys, std::uint8_t mainType);

}  // namespace kelvra::core
