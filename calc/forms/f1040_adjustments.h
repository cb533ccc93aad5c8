// The adjustments to income (lines 24a to 30): the IRA deductions with Form 8606, the
// self-employed health insurance deduction, half of the self-employment tax and the Keogh
// amounts. Lines the return's main form lacks read as 0 and take nothing.
#pragma once

#include "calc/amount.h"
#include "calc/calc_routines.h"
#include "core/system.h"

namespace kelvra::calc {

// Without the IRA deduction worksheet, each IRA deduction is held to this; the spouse has
// one only on a joint return.
inline constexpr Amount kIraDeductionLimit = 200'000;

// A Form 8606 added for a person with nondeductible contributions and none of his own; the
// IRA worksheet computed, or without one the limits applied, each unless overridden; every
// Form 8606 computed and line 16b figured again from them.
void ComputeIraDeductions(core::System& sys, char filingStatus, const CalcTable& routines = CalcRoutines());

// The self-employed health insurance worksheet, added when premiums are entered and
// computed: line 26.
void ComputeHealthInsurance(core::System& sys, const CalcTable& routines = CalcRoutines());

// Line 25 (both halves of the self-employment tax), the Keogh amounts and line 27, line 30.
void PutAdjustmentLines(core::System& sys);

}  // namespace kelvra::calc
