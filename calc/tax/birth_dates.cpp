#include "calc/tax/birth_dates.h"

#include <algorithm>
#include <tuple>

namespace kelvra::calc {

namespace {

// A number of the date's part as the C library reads it: leading blanks, then digits up to
// the first other character; -1 when there is no digit.
int PartOf(std::string_view date, std::size_t at) {
  const std::string_view part = date.size() > at ? date.substr(at, 2) : std::string_view{};
  std::size_t i = 0;
  while (i < part.size() && part[i] == ' ') ++i;
  if (i == part.size() || part[i] < '0' || part[i] > '9') return -1;
  int v = 0;
  for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) v = 10 * v + (part[i] - '0');
  return v;
}

bool Blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

// Born on or before a day of the 1900s. A date whose month or day is unknown is judged by
// its year alone: the whole year must lie on or before the day.
bool BornOnOrBefore(const BirthDate& born, int year, int month, int day) {
  if (born.month == 0 || born.day == 0) return born.year < year || (born.year == year && month == 12 && day == 31);
  return std::tie(born.year, born.month, born.day) <= std::tie(year, month, day);
}

}  // namespace

std::optional<BirthDate> ReadBirthDate(std::string_view date) {
  if (Blank(date)) return std::nullopt;
  BirthDate born;
  born.year = std::max(PartOf(date, 6), 0);
  const int month = PartOf(date, 0);
  const int day = PartOf(date, 3);
  if (month >= 1 && month <= 12 && day >= 1 && day <= 31) {
    born.month = month;
    born.day = day;
  }
  return born;
}

bool SixtyFiveByYearEnd(const BirthDate& born) { return BornOnOrBefore(born, 29, 1, 1); }

bool SixtyFiveByEndOf1994(const BirthDate& born) { return BornOnOrBefore(born, 30, 1, 1); }

bool SeventyAndAHalfByYearEnd(const BirthDate& born) { return BornOnOrBefore(born, 23, 6, 30); }

bool SixtyFiveByYearEnd(std::string_view birthDate) {
  const std::optional<BirthDate> born = ReadBirthDate(birthDate);
  return born && SixtyFiveByYearEnd(*born);
}

bool SeventyAndAHalfByYearEnd(std::string_view birthDate) {
  const std::optional<BirthDate> born = ReadBirthDate(birthDate);
  return born && SeventyAndAHalfByYearEnd(*born);
}

}  // namespace kelvra::calc
