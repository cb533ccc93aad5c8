// Form 4137, one copy for each person with tips not reported to the employer: the social
// security tax (6.2%) on the tips up to what is left of the $57,600 base after the person's
// W-2 wages and tips, and the Medicare tax (1.45%) up to what is left of the $135,000 base.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcForm4137(core::System& sys, int copy);

}  // namespace kelvra::calc
