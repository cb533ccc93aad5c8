// Form 2210, the penalty for underpaid 1993 estimated tax: the required annual payment of
// Part I, the short method or the regular method over the four installments (with the
// annualized installments of Schedule A when box b is checked), any waiver, and the penalty
// for Form 1040 line 65.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// Under this much tax left after withholding (line 10) no penalty is due.
inline constexpr Amount kNoPenaltyBelow = 50'000;

void CalcForm2210(core::System& sys, int copy);

// Runs the return's Form 2210 and supplies its penalty to line 65 (marking the line's box),
// or clears the box when the return has none.
void ComputeEstimatedTaxPenalty(core::System& sys);

}  // namespace kelvra::calc
