// The social security benefits worksheet: the taxable part of the benefits of line 21a,
// written to line 21b.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The base amount of a filing status: $32,000 joint, 0 for a married person filing
// separately who lived with the spouse, $25,000 for any other return.
Amount BenefitsBaseAmount(char filingStatus, bool livedApartAllYear);

void CalcSocialSecurityWorksheet(core::System& sys, int copy);

}  // namespace kelvra::calc
