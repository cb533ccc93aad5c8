#include "calc/day_number.h"

#include <gtest/gtest.h>

namespace kelvra::calc {
namespace {

TEST(DayNumber, CountsDaysFrom1920WithOnlyThe1992LeapDay) {
  const struct {
    const char* text;
    std::int32_t days;
  } cases[] = {
      {"01-01-20", 1},
      {"12-31-20", 365},
      {"01-01-21", 366},
      {"02-28-92", 72 * 365 + 31 + 28},
      {"02-29-92", 72 * 365 + 31 + 29},
      {"03-01-92", 72 * 365 + 59 + 1 + 1},  // after the leap day
      {"01-01-93", 73 * 365 + 1 + 1},
      {"12-31-93", 73 * 365 + 334 + 31 + 1},
      {"02-29-96", 76 * 365 + 31 + 29 + 1},  // 1996's leap day is not counted
      {"03-01-96", 76 * 365 + 59 + 1 + 1},
      {"01-45-93", 73 * 365 + 45 + 1},       // the day is not checked
      {" 1- 5-93", 73 * 365 + 5 + 1},        // blanks before a digit
      {"1/5/93  ", 0},                       // not in the mask: the year reads as blanks
      // not dates
      {"13-01-93", 0},
      {"00-15-93", 0},
      {"01-01-19", 0},
      {"01-01-00", 0},
      {"", 0},
      {"  -  -  ", 0},
      {"AB-CD-EF", 0},
      {"01-01", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DayNumber(c.text), c.days) << '"' << c.text << '"';
}

TEST(DayNumber, DifferencesAreExactBetweenMarch1992AndFebruary1996) {
  EXPECT_EQ(DayNumber("02-29-92") - DayNumber("02-28-92"), 1);
  EXPECT_EQ(DayNumber("03-01-92") - DayNumber("02-29-92"), 1);
  EXPECT_EQ(DayNumber("01-01-94") - DayNumber("01-01-93"), 365);
  EXPECT_EQ(DayNumber("12-31-93") - DayNumber("01-01-93"), 364);
  EXPECT_EQ(DayNumber("01-01-93") - DayNumber("01-01-92"), 366);
}

TEST(FullYearsHeld, AYearIsWholeOnItsAnniversary) {
  const struct {
    const char* from;
    const char* to;
    int years;
  } cases[] = {
      {"06-15-87", "06-15-93", 6},
      {"06-15-87", "06-14-93", 5},
      {"06-15-87", "07-01-93", 6},
      {"12-31-92", "01-01-93", 0},
      {"03-01-80", "02-28-93", 12},
      {"06-15-93", "06-15-87", 0},  // sold before it was bought
      {"", "06-15-93", 0},
      {"13-01-87", "06-15-93", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FullYearsHeld(c.from, c.to), c.years) << c.from << " to " << c.to;
}

}  // namespace
}  // namespace kelvra::calc
