// Schedule C, one copy per business: the owner, a statutory employee's wages as gross
// receipts, cost of goods sold, the expense total with the disallowed part of meals and
// entertainment, the net profit or loss, and the copy's figures published for the main
// computation.
#pragma once

#include "calc/meals_limit.h"
#include "core/system.h"

namespace kelvra::calc {

void CalcScheduleC(core::System& sys, int copy);

}  // namespace kelvra::calc
