// Form 4797, the sales of business property, and its property list: per property the gain,
// the depreciation recaptured under sections 1245 and 1250 and the section 1231 part; on the
// form the section 1231 netting with the prior years' losses, the net gain for Schedule D and
// the ordinary gain or loss for Form 1040 line 15.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcForm4797Property(core::System& sys, int copy);
void CalcForm4797(core::System& sys, int copy);

}  // namespace kelvra::calc
