// The ages the 1993 law tests, read from a "MM-DD-YY" birth date. A person reaches an age on
// the day before the birthday of that age, so whoever was born on 1 January 1929 is 65 at
// the end of 1993; and a person who reaches 70 1/2 in 1993 or earlier (born before 1 July
// 1923) may deduct no IRA contribution.
#pragma once

#include <optional>
#include <string_view>

namespace kelvra::calc {

// A birth date as year, month and day (two-digit year of the 1900s); none for a blank date.
// A month or day that cannot be read is 0, so that only the year counts.
struct BirthDate {
  int year = 0, month = 0, day = 0;
};
std::optional<BirthDate> ReadBirthDate(std::string_view date);

// 65 or older at the end of the tax year: born on 1 January 1929 or earlier.
bool SixtyFiveByYearEnd(const BirthDate& born);
// 65 or older at the end of 1994, for next year's estimate: born on 1 January 1930 or
// earlier.
bool SixtyFiveByEndOf1994(const BirthDate& born);
// 70 1/2 reached within or before the tax year: born before 1 July 1923.
bool SeventyAndAHalfByYearEnd(const BirthDate& born);

// The same tests on the text of a date; false for a blank date, which tells no age.
bool SixtyFiveByYearEnd(std::string_view birthDate);
bool SeventyAndAHalfByYearEnd(std::string_view birthDate);

}  // namespace kelvra::calc
