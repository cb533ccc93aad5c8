// Form 4952: the investment interest of the year (the preparer's and the K-1 records') and the
// interest disallowed in 1992, deductible up to the net investment income; the rest carries
// forward to 1994. The deduction, the carryover and the net capital gain elected as investment
// income are published for Schedule A and the capital gain tax.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcForm4952(core::System& sys, int);

}  // namespace kelvra::calc
