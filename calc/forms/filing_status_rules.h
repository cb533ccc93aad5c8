// The filing status and the lines that depend on it, put right before anything is computed:
// a blank status is single, only a joint return has a spouse's exemption, wages, IRA and
// Keogh amounts, and the "lived with your spouse" answer belongs to a separate return only.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

// The return's filing status, '1' to '5', after the lines have been normalised.
char NormaliseFilingStatus(core::System& sys);

constexpr bool IsJoint(char filingStatus) { return filingStatus == '2'; }

}  // namespace kelvra::calc
