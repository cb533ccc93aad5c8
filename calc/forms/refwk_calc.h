// The state and local income tax refund worksheet: the part of a refund that the 1992
// itemized deductions made taxable, written to line 10.
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The 1992 standard deduction of a filing status ('1' $3,600; '2' and '5' $6,000; '3'
// $3,000; '4' $5,250; 0 for any other) plus $900 a box for single and head of household or
// $700 a box for the others.
Amount StandardDeduction1992(char filingStatus, std::int32_t ageBlindBoxes);

void CalcRefundWorksheet(core::System& sys, int copy);

}  // namespace kelvra::calc
