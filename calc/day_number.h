// Dates of the form "MM-DD-YY" as day counts, so that periods are differences.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelvra::calc {

// The day count of a "MM-DD-YY" text: the month is read from characters 1-2, the day from 4-5
// and the year from 7-8, each as a decimal number. 0 when the month is outside 1..12 or the
// year is below 20; the day is taken as it is. Every year counts 365 days and only the leap
// day of 1992 is added, so the difference of two day numbers is exact for dates from
// 1 March 1992 to 28 February 1996.
std::int32_t DayNumber(std::string_view text);

// The whole years from the first "MM-DD-YY" date to the second (a year is whole on its
// anniversary), for holding periods longer than the day counts above serve; 0 when either
// text is not a date or the second is not later.
int FullYearsHeld(std::string_view from, std::string_view to);

}  // namespace kelvra::calc
