// Form 1116, the foreign tax credit, one copy for each category of income. Each copy figures
// its category's foreign source taxable income over up to three countries, the foreign taxes
// paid or accrued and its credit: the smaller of the taxes available and the tax times the
// ratio of foreign to total taxable income. The first copy sums every copy's credit by category
// for Form 1040 line 43. Each copy also figures its part of the minimum tax foreign tax credit
// for Form 6251, limited in the same way by the tentative minimum tax.
#pragma once

#include <cstdint>
#include <string>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// A ratio of a to b in ten-thousandths, at most 1 (10000) and 0 when either is not above 0.
std::int32_t LimitRatio(Amount a, Amount b);
// The ratio as the form shows it, with four decimals: "0.2500", "1.0000".
std::string RatioText(std::int32_t ratio);

// Computes the live copy.
void CalcForm1116(core::System& sys, int);

}  // namespace kelvra::calc
