// Form 8582: the passive activities the forms recorded, totalled by group on lines 1a to 3,
// the special allowance for rental real estate with active participation (lines 4 to 9, the
// modified adjusted gross income on line 6), the losses allowed (lines 10 and 11), and the
// allocation of the allowance and of the losses not allowed back to each activity, whose
// unallowed part carries over to 1994.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

void CalcForm8582(core::System& sys, int);

// Modified adjusted gross income for the special allowance: the income lines of Form 1040
// without the passive results of line 18 and the taxable social security of line 21b, less
// the adjustments other than the IRA deduction and one-half of self-employment tax (lines 26,
// 27, 28 and 29), plus the results of the rental properties that are not passive activities.
Amount ModifiedAdjustedGrossIncome(core::System& sys);

}  // namespace kelvra::calc
