// The regular income tax of an amount of taxable income: the 1993 Tax Table and Tax Rate
// Schedules, the 1994 schedules, the 1993 single schedule and the lump-sum averaging schedule.
#pragma once

#include "calc/amount.h"
#include "calc/tax/rate_schedules.h"

namespace kelvra::calc {

// How TaxOnIncome computes the tax.
inline constexpr char kTaxTable = 'T';         // 1993, by filing status; the Tax Table below $100,000
inline constexpr char kTax1994 = 'E';          // the 1994 schedule of the filing status, exact
inline constexpr char kTaxSingle1993 = 'X';    // the 1993 single schedule, exact
inline constexpr char kTaxLumpSum = 'Y';       // the lump-sum averaging schedule, exact

// The schedule a mode uses: 'E' the 1994 one of the status, 'X' 1993 single, 'Y' lump-sum
// averaging, any other mode the 1993 one of the status.
RateSchedule ScheduleForMode(char mode, char filingStatus);

// Incomes from this amount up are taxed from the schedules even in mode 'T'.
inline constexpr Amount kTaxTableLimit = 10'000'000;

// The income the Tax Table taxes in place of an income below $100,000: the midpoint of its
// $50 row from $3,000 up, of its $25 row from $25, $20 from $15, $10 from $5, and 0 below $5.
Amount TaxTableIncome(Amount income);

// The tax on an income. The row is found from the income as given; in mode 'T' below $100,000
// the Tax Table income replaces it and the tax is rounded to whole dollars (halves up);
// otherwise the tax is exact and goes through the preparer's rounding (roundToDollars 'Y'
// rounds to dollars). The product is rounded half up to cents through a single-precision
// value, as the program has always computed it, so very large taxes may come out a cent or
// two away from the exact figure.
Amount TaxOnIncome(Amount income, char mode, char filingStatus, char roundToDollars);

// The rate of the 1993 row an income falls in for the status, times 1000 (280.0 for 28%): the
// bracket the tax status line shows.
float MarginalRate(Amount income, char filingStatus);

// The lower end ('L') of the first row taxed at 28% or more of the schedule the mode uses
// ('E' 1994, any other mode 1993, by status); any other `which` gives the next row's lower end.
Amount BracketStart(char which, char mode, char filingStatus);

}  // namespace kelvra::calc
