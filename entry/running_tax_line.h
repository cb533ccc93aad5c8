// The running tax line of the editor: after each recalculation, row 24 from column 1 shows
// the return's total tax, its overpayment or amount owed, and its tax bracket, unless the
// preparer has switched the line off.
#pragma once

#include "core/system.h"

namespace kelvra::entry {

void ShowRunningTax(core::System& sys);

// Switches the line off when it is on, and on when it is off.
void ToggleRunningTax(core::Options& options);

}  // namespace kelvra::entry
