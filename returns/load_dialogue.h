// Loading a saved return: the preparer picks it from the list of the data directory's
// returns, and it is read into the cleared return in memory.
#pragma once

#include <functional>

#include "core/system.h"
#include "returns/return_list.h"

namespace kelvra::returns {

// Reads the return named by CurrentReturnName from the data directory: 1 loaded, 0 failed.
using ReturnReader = std::function<int(core::System&)>;

// Shows the list in its single-choice mode and loads the return chosen, with "Loading tax
// return..." showing while it is read. 1 when a return was loaded; 27 when the preparer left
// the list without choosing or the load failed; 0 when the data directory holds no returns.
int LoadDialogue(core::System& sys, ReturnList& list, const ReturnReader& read);

}  // namespace kelvra::returns
