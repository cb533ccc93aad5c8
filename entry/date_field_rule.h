// The rule every date field of a form is held to: MM?DD?YY with any separator characters,
// or one of the texts a preparer writes instead of a date.
#pragma once

#include <optional>
#include <string_view>

#include "ui/messages.h"

namespace kelvra::entry {

// Accepted: "See Stmt", a field with nothing in it, free text that starts with a letter, or a
// date whose month is 1..12, day 1..31 (in any month) and year 1..99, each read as a decimal
// number, the first character not a blank. Otherwise "Bad date format".
std::optional<ui::MessageCode> DateRefusal(std::string_view text);

// The same rule, then a year of 1..earliestYear-1 is refused with the given message: the
// forms that ask for a date of this tax year or the next.
std::optional<ui::MessageCode> DateNotBeforeRefusal(std::string_view text, int earliestYear,
                                                    ui::MessageCode tooEarly);

}  // namespace kelvra::entry
