// The minimum tax adjustment of the return's depreciation, for Form 6251: the assets of every
// Form 4562 and the vehicles of every Form 2106 as their routines published them, the property
// placed in service after 1986 (an adjustment) apart from the older property (a preference).
// Published once per return in the depreciation-adjustments table.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void SumDepreciationAdjustments(core::System& sys);

}  // namespace kelvra::calc
