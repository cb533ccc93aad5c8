// The rules the date and year fields of a form are held to: a date as MM?DD?YY with any
// separator characters, or one of the texts a preparer writes instead of a date; the month and
// day a fiscal year begins or ends; the last two digits of a year.
#pragma once

#include <optional>
#include <string_view>

#include "ui/messages.h"

namespace kelvra::entry {

// Accepted: "See Stmt", a field with nothing in it, free text that starts with a letter, or a
// date of the calendar: two digits each for the month (1..12), the day (1..the days of that
// month, 29 in February of a leap year) and the year (1..99, of the 1900s). A text that is not
// laid out as such a date gives "Bad date format"; one that is, but names a day the calendar
// does not have (02-30-93), "No such date".
std::optional<ui::MessageCode> DateRefusal(std::string_view text);

// The same rule, then a year of 1..earliestYear-1 is refused with the given message: the
// forms that ask for a date of this tax year or the next.
std::optional<ui::MessageCode> DateNotBeforeRefusal(std::string_view text, int earliestYear,
                                                    ui::MessageCode tooEarly);

// A month and day MM?DD (a fiscal year's first or last day): blank, or a day of the calendar
// in a year that is not a leap year (a fiscal year that begins in 1993 ends in 1994).
std::optional<ui::MessageCode> MonthDayRefusal(std::string_view text);

// A year's last two digits: blank, or digits in every place of the field (85, not 5).
std::optional<ui::MessageCode> YearRefusal(std::string_view text);

}  // namespace kelvra::entry
