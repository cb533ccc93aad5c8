// The care-provider list of Form 2441 (or Schedule 2): the total of the amounts paid, which
// the form takes as its expenses paid.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcCareProviders(core::System& sys, int);

}  // namespace kelvra::calc
