// Form 4972: the tax on a lump-sum distribution from a retirement plan, one copy for the
// taxpayer and one for the spouse.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

// Computes the live copy (number `copy`): its owner, the capital gain election and the
// five- and ten-year options from the owner's lump sums on Forms 1099-R, and publishes the
// owner and the tax (line 38).
void CalcForm4972(core::System& sys, int copy);

}  // namespace kelvra::calc
