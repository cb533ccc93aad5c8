// The IRA deduction worksheet: the deductible IRA contributions of the taxpayer and the
// spouse (lines 24a and 24b), the phase-out for a return with someone covered by a plan at
// work, the spousal IRA, and the contributions left for Form 8606.
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The applicable amount of the phase-out: $50,000 joint or qualifying widow(er), $10,000
// married filing separately (the single amount when the spouses lived apart all year),
// $35,000 otherwise.
Amount IraApplicableAmount(char filingStatus, bool livedApartAllYear);

// The limit a phase-out leaves: `full` when the room below the applicable amount is $10,000
// or more, 0 when there is none, otherwise the room times the rate (2000 for 20%, 2250 for
// 22.5%) rounded up to the next $10 and at least $200.
Amount IraPhasedLimit(Amount room, std::int32_t rate, Amount full);

void CalcIraWorksheet(core::System& sys, int copy);

}  // namespace kelvra::calc
