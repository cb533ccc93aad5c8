#include "calc/tax/tax_on_income.h"

#include <cmath>
#include <cstdint>

#include "calc/rounding.h"

namespace kelvra::calc {

namespace {

constexpr Amount kDollar = 100;
constexpr Amount kFullRowFrom = 300'000;   // $3,000: $50 rows from here
constexpr Amount kFullRow = 5'000;
constexpr Amount kHalfRowFrom = 2'500;     // $25: $25 rows from here
constexpr Amount kHalfRow = 2'500;
constexpr float kBracketRate = 0.28f;

}  // namespace

RateSchedule ScheduleForMode(char mode, char filingStatus) {
  switch (mode) {
    case kTax1994:
      return ScheduleFor(RateYear::k1994, filingStatus);
    case kTaxSingle1993:
      return rate_data::k1993Single;
    case kTaxLumpSum:
      return rate_data::kLumpSumAveraging;
    default:
      return ScheduleFor(RateYear::k1993, filingStatus);
  }
}

Amount TaxTableIncome(Amount income) {
  if (income >= kFullRowFrom) return income - income % kFullRow + kFullRow / 2;
  if (income >= kHalfRowFrom) return income - income % kHalfRow + kHalfRow / 2;
  if (income >= 15 * kDollar) return 20 * kDollar;
  if (income >= 5 * kDollar) return 10 * kDollar;
  return 0;
}

Amount TaxOnIncome(Amount income, char mode, char filingStatus, char roundToDollars) {
  const RateRow& row = FindRateRow(ScheduleForMode(mode, filingStatus), income);
  const bool exact = income >= kTaxTableLimit || mode == kTax1994 || mode == kTaxSingle1993 || mode == kTaxLumpSum;
  const Amount taxed = exact ? income : TaxTableIncome(income);
  const char rounding = exact ? roundToDollars : 'Y';
  // Exact cents: the schedules' rates are whole hundredths of a percent, so the excess over the
  // row's threshold is taxed in integers and rounded half up to the cent. (Holding the sum in
  // single precision, as the tables' float rates would suggest, loses cents on large taxes.)
  const std::int64_t rateBP = std::lround(static_cast<double>(row.rate) * 10000.0);
  const std::int64_t excess = static_cast<std::int64_t>(taxed) - row.threshold;
  const std::int64_t tax = row.base + (excess * rateBP + 5000) / 10000;
  return RoundAmount(ToAmount(static_cast<double>(tax)), rounding);
}

float MarginalRate(Amount income, char filingStatus) {
  return FindRateRow(ScheduleFor(RateYear::k1993, filingStatus), income).rate * 1000.0f;
}

Amount BracketStart(char which, char mode, char filingStatus) {
  const RateSchedule schedule = ScheduleFor(mode == kTax1994 ? RateYear::k1994 : RateYear::k1993, filingStatus);
  std::size_t i = 0;
  while (i + 1 < schedule.size() && schedule[i].rate < kBracketRate) ++i;
  if (which == 'L' || i + 1 >= schedule.size()) return schedule[i].threshold;
  return schedule[i + 1].threshold;
}

}  // namespace kelvra::calc
