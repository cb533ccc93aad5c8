// Schedule R (Form 1040) and Form 1040A's Schedule 3, the credit for the elderly or the
// disabled: an initial amount by the box that says who qualifies (limited, for a disabled
// person under 65, by the taxable disability income), less the nontaxable pensions and half
// the adjusted gross income above a base, 15% of what is left, limited by the tax less the
// child care credit. The two schedules keep their lines at the same places and run the same
// computation; the credit goes to Form 1040 line 42 or Form 1040A line 23b.
#pragma once

#include <optional>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// Line 10: $5,000 for box 1, 2, 4 or 7; $7,500 for box 3, 5 or 6; $3,750 for box 8 or 9;
// 0 without a box.
Amount ElderlyInitialAmount(char box);
// Line 15: $7,500 for box 1 or 2; $10,000 for box 3 to 7; $5,000 for box 8 or 9; 0 without.
Amount ElderlyIncomeBase(char box);
// The boxes of a disabled person under 65 (2, 4, 5, 6, 9), whose initial amount is limited
// by the taxable disability income (line 11).
bool TakesDisabilityIncome(char box);

// The box the filing status and the ages tell without asking about a disability: 1 for a
// single person, head of household or widow(er) 65 or older, 3 for a joint return where both
// are, 8 for a married person filing separately who is and lived apart all year; 0 when they
// do not tell it (an age unknown, or a person under 65 who may or may not be disabled).
char ElderlyBoxFromAges(char filingStatus, std::optional<bool> you65, std::optional<bool> spouse65,
                        bool livedApartAllYear);

// The label of the main form's credit line when the tentative minimum tax limits the credit.
inline constexpr const char* kMinimumTaxLabel = "AMT";

void CalcScheduleR(core::System& sys, int copy);
void CalcSchedule3(core::System& sys, int copy);

}  // namespace kelvra::calc
