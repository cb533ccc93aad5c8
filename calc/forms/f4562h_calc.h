// The Form 4562 line for the home of a Form 8829: the business basis of the building and its
// depreciation as the Form 8829 above it figured them, with the recovery period, convention
// and method of nonresidential real property.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcHomeDepreciationLine(core::System& sys, int copy);

}  // namespace kelvra::calc
