// The money rounding every computation shares: whole cents from a double, the preparer's
// whole-dollar rounding, rates and ratios.
#pragma once

#include <cstdint>

#include "calc/amount.h"

namespace kelvra::calc {

// The whole number nearest v, halves away from zero: 0.5 is added to a positive value and
// subtracted from any other, and the sum truncated toward zero.
double RoundHalfAwayFromZero(double v);

// A double that holds a whole number of cents as an Amount; values beyond 2^53 cents (far
// beyond any stored amount) are held there.
Amount ToAmount(double cents);

// With roundToDollars 'Y' the amount rounded to whole dollars, halves away from zero
// (12,349 becomes 12,300, 12,350 becomes 12,400, -12,350 becomes -12,400); with any other
// setting the amount unchanged.
Amount RoundAmount(Amount a, char roundToDollars);

// amount x rate / 10,000 (the rate in hundredths of a percent: 750 is 7.5%) rounded to whole
// cents, halves away from zero, then through RoundAmount.
Amount ApplyRate(Amount amount, std::int32_t rate, char roundToDollars);

// a / b in ten-thousandths, 0 when b is 0: (a / b + 0.00005) x 10,000 truncated toward zero,
// so a positive ratio rounds half up (2/3 gives 6667).
std::int32_t RatioBP(Amount a, Amount b);

// Sets the whole-dollar rounding for one computation and gives the setting its old value back
// when the computation's scope ends.
class ScopedRoundToDollars {
 public:
  ScopedRoundToDollars(char& setting, char value) : setting_(setting), saved_(setting) { setting_ = value; }
  ~ScopedRoundToDollars() { setting_ = saved_; }
  ScopedRoundToDollars(const ScopedRoundToDollars&) = delete;
  ScopedRoundToDollars& operator=(const ScopedRoundToDollars&) = delete;

 private:
  char& setting_;
  char saved_;
};

}  // namespace kelvra::calc
