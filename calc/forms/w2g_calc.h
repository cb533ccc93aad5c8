// Form W-2G, one copy per payment of gambling winnings: the winner by the owner code, with
// the name and address the main form gives, and the copy's winnings and federal tax withheld
// published for the other income statement and line 54.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcW2G(core::System& sys, int copy);

}  // namespace kelvra::calc
