// The deduction for exemptions worksheet: the exemptions of line 6e after the phase-out of
// high incomes, written to line 36.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcExemptionsWorksheet(core::System& sys, int copy);

}  // namespace kelvra::calc
