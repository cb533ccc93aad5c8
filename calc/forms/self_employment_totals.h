// Self-employment on the main form: the profits of Schedules C and F by owner (lines 12 and
// 19), each person's net earnings, the Schedules SE they call for, the tax on line 47 with
// its halves for line 25, and each person's earned income.
#pragma once

#include "calc/amount.h"
#include "calc/calc_routines.h"
#include "core/system.h"

namespace kelvra::calc {

// Net earnings above this call for a Schedule SE; exactly this much does not.
inline constexpr Amount kSelfEmploymentFloor = 40'000;

// Schedules C: each computed, its net profit to its owner's statutory or other total; line
// 12 is the sum of the four. Without Schedules C, line 12 as entered is the taxpayer's.
void SumBusinessProfits(core::System& sys, const CalcTable& routines = CalcRoutines());

// Schedules F: each computed, its net farm profit to its owner's total; line 19 is the sum of
// the two. Without Schedules F, line 19 as entered is the taxpayer's.
void SumFarmProfits(core::System& sys, const CalcTable& routines = CalcRoutines());

// Each person's net earnings; a Schedule SE added for a person above the floor who has none
// and is not exempt (Form 4361), every Schedule SE computed, line 47 with its label, and the
// halves of the tax for line 25.
void ComputeSelfEmploymentTax(core::System& sys, char filingStatus, const CalcTable& routines = CalcRoutines());

// Each person's earned income (unless overridden) and his compensation for the IRA rules.
void ComputeEarnedIncome(core::System& sys);

}  // namespace kelvra::calc
