#include "calc/tax/earned_income_credit.h"

#include <algorithm>

#include "calc/rounding.h"

namespace kelvra::calc {

namespace {
constexpr Amount kBracket = 5'000;  // $50
constexpr std::int64_t kRateScale = 100'000;
}  // namespace

Amount EICAmount(Amount income, EicRates rates, char filingStatus) {
  if (filingStatus == '3' || income <= 0 || income >= kEicIncomeLimit) return 0;
  const std::int64_t midpoint = income - income % kBracket + kBracket / 2;
  // In cents x the rate scale until the truncation to cents.
  const std::int64_t maximum = std::int64_t{kEicMaximumFrom} * rates.credit;
  std::int64_t scaled = 0;
  if (midpoint < kEicMaximumFrom) {
    scaled = midpoint * rates.credit;
  } else if (midpoint < kEicPhaseOutFrom) {
    scaled = maximum;
  } else {
    scaled = std::max<std::int64_t>(maximum - (midpoint - kEicPhaseOutFrom) * rates.phaseOut, 0);
  }
  return RoundAmount(static_cast<Amount>(scaled / kRateScale), 'Y');
}

}  // namespace kelvra::calc
