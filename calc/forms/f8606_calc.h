// Form 8606, per copy: the owner's nondeductible contributions, the basis, and the part of
// the year's IRA distributions the basis leaves untaxed; publishes the owner, the taxable
// distributions and the nondeductible contributions.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcForm8606(core::System& sys, int copy);

}  // namespace kelvra::calc
