// The 1993 limit on business meals and entertainment: 80% may be deducted, the other 20% not.
// Schedule C takes the disallowed part off; the employee and moving expense forms multiply by
// the deductible part, as their printed lines do.
#pragma once

#include <cstdint>

namespace kelvra::calc {

// Rates in hundredths of a percent.
inline constexpr std::int32_t kMealsDisallowedRate = 2000;
inline constexpr std::int32_t kMealsDeductibleRate = 8000;

}  // namespace kelvra::calc
