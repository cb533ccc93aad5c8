// Form 5329, one copy for each person: the 6% tax on excess IRA contributions, the 10% tax
// on early distributions, the 50% tax on excess accumulation and the 15% tax on excess
// distributions, whose sum goes to Form 1040 line 51.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The 1993 threshold for excess distributions, and the indexed one that applies with the
// grandfather election; a lump sum is measured against five times the threshold.
inline constexpr Amount kExcessDistributionThreshold = 15000000;
inline constexpr Amount kGrandfatherThreshold = 14455100;
inline constexpr Amount kLumpSumThresholdFactor = 5;

// The taxable amount of a person's early distributions (all of them, and those the payer
// coded as excepted), from the 1099-R copies.
struct EarlyDistributions {
  Amount total = 0;
  Amount excepted = 0;
};
EarlyDistributions EarlyDistributionsOf(const core::System& sys, int person);

// Computes the live copy (number `copy`) and leaves its total on line 26.
void CalcForm5329(core::System& sys, int copy);

// Adds a Form 5329 for each person with an early distribution who has none, computes every
// copy and returns the sum of their totals, for Form 1040 line 51.
Amount ComputeRetirementPlanTaxes(core::System& sys);

}  // namespace kelvra::calc
