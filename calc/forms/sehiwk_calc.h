// The self-employed health insurance worksheet: a quarter of the premiums entered beside
// line 26, limited by the earned income from self-employment, written to line 26.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcSelfEmployedHealthWorksheet(core::System& sys, int copy);

}  // namespace kelvra::calc
