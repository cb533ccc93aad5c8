// The itemized deductions worksheet: above an income limit the itemized deductions, other
// than medical expenses, investment interest, casualty and theft losses and gambling losses,
// are reduced by the smaller of 3% of the income over the limit and 80% of those deductions.
// The worksheet reads Schedule A and writes its total to Schedule A's line 26.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The income above which itemized deductions are limited: $54,225 for a married person
// filing separately, $108,450 for every other status.
Amount ItemizedLimitThreshold(char filingStatus);
constexpr Amount kItemizedLimitThreshold = 10'845'000;
constexpr Amount kItemizedLimitThresholdSeparate = 5'422'500;

void CalcItemizedWorksheet(core::System& sys, int copy);

}  // namespace kelvra::calc
