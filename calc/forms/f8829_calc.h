// Form 8829, one copy per home office, on line 30 of the Schedule C it serves: the business
// percentage, the expenses of the office and of the whole home, the income limit with its
// order (mortgage interest, taxes and casualty losses first, then operating expenses, then
// excess casualty losses and depreciation), the home's depreciation and the carryovers to
// 1994. The Schedule C publishes its tentative profit for the copy before computing it.
#pragma once

#include <optional>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The hours of a year, the default total of a day-care facility's hours (line 5).
inline constexpr Amount kHoursInYear = 8'760;

void CalcForm8829(core::System& sys, int copy);

// Gives each Form 8829 on line 30 of Schedule C copy `scheduleCopy` the tentative profit
// (line 29), computes it, and returns the sum of their deductions; nothing when it has none.
std::optional<Amount> ComputeHomeOffice(core::System& sys, int scheduleCopy, Amount tentativeProfit);

}  // namespace kelvra::calc
