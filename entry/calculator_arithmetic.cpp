#include "entry/calculator_arithmetic.h"

#include "calc/rounding.h"

namespace kelvra::entry {

namespace {
constexpr double kCentsPerDollar = 100.0;
}  // namespace

std::optional<calc::Amount> ApplyCalculatorOperator(calc::Amount result, char op, calc::Amount entry) {
  const double x = static_cast<double>(entry) / kCentsPerDollar;  // the entry in dollars
  double r = static_cast<double>(result);
  switch (op) {
    case '+': r += kCentsPerDollar * x; break;
    case '-': r -= kCentsPerDollar * x; break;
    case '*': r *= x; break;
    case '/':
      if (x != 0.0) r /= x;
      break;
    default: break;
  }
  if (r > kCalculatorHighest || r < kCalculatorLowest) return std::nullopt;
  return calc::ToAmount(calc::RoundHalfAwayFromZero(r));
}

}  // namespace kelvra::entry
