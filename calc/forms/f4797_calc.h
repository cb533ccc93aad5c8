// Form 4797, the sales of business property, and its property list: per property the gain,
// the depreciation recaptured under sections 1245 and 1250 and the section 1231 part; on the
// form the section 1231 netting with the prior years' losses, the net gain for Schedule D and
// the ordinary gain or loss for Form 1040 line 15.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

void CalcForm4797Property(core::System& sys, int copy);
void CalcForm4797(core::System& sys, int copy);

// The section 1231 part of the gains of property of sections 1245 and 1250 lost to a casualty
// or theft: Form 4684 nets it with the other casualties, so it stays off line 6.
Amount CasualtyGainsOfRecaptureProperty(const core::System& sys);

}  // namespace kelvra::calc
