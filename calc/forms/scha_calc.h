// Schedule A, itemized deductions: medical and dental expenses over 7.5% of adjusted gross
// income (less the health insurance credit), taxes, interest, gifts to charity within 50% of
// adjusted gross income, casualty and theft losses, moving expenses, job and most other
// miscellaneous deductions over 2% of adjusted gross income, other miscellaneous deductions,
// and line 26, limited by the itemized deductions worksheet above its income threshold (the
// worksheet is added then). Line 26 goes to the itemized amount of Form 1040 line 34.
//
// The schedule's own lines are the figures the review compares: line 4 (medical), 8 (taxes),
// 12 (interest), 16 (gifts), 17 (casualty and theft), 24 (job and miscellaneous), 25 (other
// miscellaneous) and 26 (the total).
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcScheduleA(core::System& sys, int copy);

}  // namespace kelvra::calc
