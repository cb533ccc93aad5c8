// Form 8615: the tax of a child under 14 whose investment income passes $1,200, at the
// parent's rate on the child's net investment income.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

// Computes the live copy (number `copy`) from the child's main form and the parent's
// figures entered on it, and publishes its tax (line 18).
void CalcForm8615(core::System& sys, int copy);

}  // namespace kelvra::calc
