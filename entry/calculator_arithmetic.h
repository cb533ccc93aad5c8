// The calculator's arithmetic: one pending operator applied to the running result and the
// number typed, in double precision, within the limits of a result.
#pragma once

#include <optional>

#include "calc/amount.h"

namespace kelvra::entry {

// A result must lie between these (cents): -99,999.99 to 999,999.99 dollars.
inline constexpr calc::Amount kCalculatorLowest = -9'999'999;
inline constexpr calc::Amount kCalculatorHighest = 99'999'999;

// The result (cents) after applying op ('+', '-', '*' or '/') to it and the entry (cents):
// '+' and '-' add or take the entry, '*' and '/' multiply or divide by the entry in dollars;
// a division by 0 leaves the result as it is. The exact value is rounded to whole cents,
// halves away from zero. Empty when the exact value lies outside the limits; an operator
// outside the four leaves the result as it is.
std::optional<calc::Amount> ApplyCalculatorOperator(calc::Amount result, char op, calc::Amount entry);

}  // namespace kelvra::entry
