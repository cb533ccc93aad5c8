// The summary of the return (Alt-T in the form editor): the return's key amounts on one
// page of the set-up menu screens, shown until a key is pressed.
#pragma once

#include "core/system.h"

namespace kelvra::entry {

inline constexpr int kSummaryPage = 9;

// Shows the summary and waits for one key; the editor's menu screens are in force again
// afterwards. The amounts are those of the last recalculation.
void SummaryScreen(core::System& sys);

}  // namespace kelvra::entry
