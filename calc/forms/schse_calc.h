// Schedule SE, one copy for each person with self-employment income: whose copy it is, the
// short schedule, or the long one when the person has wages or another reason for it (the
// social security and Medicare bases reduced by the person's wages, church employee income,
// the optional methods), and the tax published for Form 1040 line 47.
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The share of self-employment income that counts as net earnings, in hundredths of a
// percent, and the net earnings below which no tax is due.
inline constexpr std::int32_t kNetEarningsRate = 9235;
inline constexpr Amount kNetEarningsMinimum = 40'000;
// The self-employment tax rates: social security and Medicare together, then each part.
inline constexpr std::int32_t kSelfEmploymentRate = 1530;
inline constexpr std::int32_t kSocialSecurityPartRate = 1240;
inline constexpr std::int32_t kMedicarePartRate = 290;
// The tax at the top of the Medicare base, for net earnings from $135,000 on.
inline constexpr Amount kMaximumSelfEmploymentTax = 1'105'740;
// Church employee income counts only from $100 of net earnings.
inline constexpr Amount kChurchIncomeMinimum = 10'000;
// The most the optional methods may give, together.
inline constexpr Amount kOptionalMethodMaximum = 160'000;
// The farm optional method is open to a farm whose gross income is at most $2,400, or whose
// net profit is below $1,733 when its gross income is more.
inline constexpr Amount kFarmOptionalGrossLimit = 240'000;
inline constexpr Amount kFarmOptionalProfitLimit = 173'300;

// Whether the farm optional method may be used with this gross farm income and net farm profit.
bool FarmOptionalMethodAllowed(Amount grossFarmIncome, Amount netFarmProfit);

// The short schedule's tax on the net earnings of line 4.
Amount ShortScheduleTax(Amount netEarnings, char roundToDollars);

void CalcScheduleSE(core::System& sys, int copy);

}  // namespace kelvra::calc
