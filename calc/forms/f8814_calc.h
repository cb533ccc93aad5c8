// Form 8814: the parents' election to report a child's interest and dividends on their own
// return, one copy per child.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

// Computes the live copy (number `copy`) and publishes the income the parents report
// (line 6) and the tax on the child's first $1,000 (line 9).
void CalcForm8814(core::System& sys, int copy);

}  // namespace kelvra::calc
