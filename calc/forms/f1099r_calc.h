// Form 1099-R, one copy per distribution: the taxable amount, the recipient's name and
// address from the main form, and the marks the main computation sorts distributions by
// (IRA, disability pension, lump sum and whether a Form 4972 takes it, early distribution),
// published per copy.
#pragma once

#include <string_view>

#include "core/system.h"

namespace kelvra::calc {

// Box 7's codes that mark an early distribution for the additional tax on retirement plans:
// 1 (no known exception), 2 (exception applies), 3 (disability), 4 (death) and 5
// (prohibited transaction); the exceptions are claimed on that form.
bool IsEarlyDistributionCode(char code);
// The early-distribution mark a copy publishes: taxed (a code 1 or 5) or excepted (only codes
// 2, 3 and 4).
inline constexpr int kTaxedEarly = 1;
inline constexpr int kExceptedEarly = 2;
// True when one of box 7's codes (up to two characters) is `code`.
bool HasDistributionCode(std::string_view codes, char code);

void CalcForm1099R(core::System& sys, int copy);

}  // namespace kelvra::calc
