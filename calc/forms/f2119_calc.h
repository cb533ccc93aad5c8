// Form 2119, the sale of the main home: the gain, the one-time exclusion for a seller 55 or
// older, the gain postponed by a new home and the new home's adjusted basis; the taxable gain
// published for Schedule D by its term and the exclusion for Form 6252.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The most of the gain a seller 55 or older may exclude once in a lifetime, and the limit of
// a married person filing separately.
inline constexpr Amount kHomeExclusionLimit = 12'500'000;
inline constexpr Amount kHomeExclusionLimitSeparate = 6'250'000;

void CalcForm2119(core::System& sys, int copy);

}  // namespace kelvra::calc
