// Form W-2, one copy per job: the wage bases and the taxes the employer withholds on them,
// the employee's name and address from the main form, where the wages are reported, and the
// copy's figures published for the main computation.
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The 1993 wage bases of the social security and Medicare taxes, and their employee rates in
// hundredths of a percent.
inline constexpr Amount kSocialSecurityWageBase = 5'760'000;
inline constexpr Amount kMedicareWageBase = 13'500'000;
inline constexpr std::int32_t kSocialSecurityRate = 620;
inline constexpr std::int32_t kMedicareRate = 145;

void CalcW2(core::System& sys, int copy);

}  // namespace kelvra::calc
