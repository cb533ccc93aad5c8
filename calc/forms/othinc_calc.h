// The other income statement: gambling winnings, the children's income of Forms 8814, a net
// operating loss, K-1 other income and the preparer's own lines, totalled to line 22 with the
// line's description.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcOtherIncomeStatement(core::System& sys, int copy);

}  // namespace kelvra::calc
