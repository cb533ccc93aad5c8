// The Capital Gain Tax Worksheet: the tax on taxable income with the net capital gain above
// the start of the 31% bracket taxed at 28%, the smaller of that and the ordinary tax.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The 28% maximum rate on a net capital gain, in hundredths of a percent.
inline constexpr std::int32_t kCapitalGainRate = 2800;

void CalcCapitalGainTaxWorksheet(core::System& sys, int);

}  // namespace kelvra::calc
