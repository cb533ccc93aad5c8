// Form 3903, one copy per move: the distance test, the direct costs of moving (household goods
// and the trip itself, meals at 80%), the limited indirect costs (house-hunting, temporary
// quarters and the costs of selling, buying or leasing a home), and the deduction published
// for Schedule A line 18.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The distance in miles the new workplace must be farther from the old home than the old
// workplace was.
inline constexpr Amount kMovingDistanceMiles = 35;

void CalcForm3903(core::System& sys, int copy);

}  // namespace kelvra::calc
