#include "calc/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kelvra::calc {

namespace {

constexpr std::int64_t kCentsPerDollar = 100;
constexpr std::int64_t kHalfDollar = 50;
constexpr double kRateScale = 0.0001;     // hundredths of a percent to a fraction
constexpr double kRatioScale = 10'000.0;  // a fraction to ten-thousandths
constexpr double kRatioHalfStep = 0.00005;

std::int32_t Saturate(double v) {
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(v)) return 0;
  if (v <= kLow) return std::numeric_limits<std::int32_t>::min();
  if (v >= kHigh) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

}  // namespace

double RoundHalfAwayFromZero(double v) { return std::trunc(v > 0 ? v + 0.5 : v - 0.5); }

Amount ToAmount(double cents) {
  // Far beyond any stored amount, and exact in a double.
  constexpr double kFarBeyond = 9'007'199'254'740'992.0;  // 2^53
  if (std::isnan(cents)) return 0;
  return static_cast<Amount>(std::clamp(cents, -kFarBeyond, kFarBeyond));
}

Amount RoundAmount(Amount a, char roundToDollars) {
  if (roundToDollars != 'Y') return a;
  // 64 bits: the magnitude of the most negative Amount does not fit 32.
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(a));
  const std::int64_t cents = magnitude % kCentsPerDollar;
  const std::int64_t rounded = cents < kHalfDollar ? magnitude - cents : magnitude + (kCentsPerDollar - cents);
  return static_cast<Amount>(a < 0 ? -rounded : rounded);
}

Amount ApplyRate(Amount amount, std::int32_t rate, char roundToDollars) {
  const double product = static_cast<double>(amount) * static_cast<double>(rate) * kRateScale;
  return RoundAmount(ToAmount(RoundHalfAwayFromZero(product)), roundToDollars);
}

std::int32_t RatioBP(Amount a, Amount b) {
  if (b == 0) return 0;
  const double ratio = static_cast<double>(a) / static_cast<double>(b);
  return Saturate(std::trunc((ratio + kRatioHalfStep) * kRatioScale));
}

}  // namespace kelvra::calc
