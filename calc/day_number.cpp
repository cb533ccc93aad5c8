#include "calc/day_number.h"

#include <array>

namespace kelvra::calc {

namespace {

constexpr std::array<int, 12> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kFirstYear = 20;  // two-digit years below this are not dates
constexpr int kLeapYear = 92;   // the one leap year that is counted
constexpr int kFebruary = 2;
constexpr int kDaysPerYear = 365;

// A two-character part of the text read the way the C library reads a number: leading
// blanks skipped, an optional sign, then digits up to the first other character. A part
// past the end of the text reads as 0.
int PartNumber(std::string_view text, std::size_t at) {
  const std::string_view part = at < text.size() ? text.substr(at, 2) : std::string_view{};
  std::size_t i = 0;
  while (i < part.size() && part[i] == ' ') ++i;
  bool negative = false;
  if (i < part.size() && (part[i] == '-' || part[i] == '+')) negative = part[i++] == '-';
  int v = 0;
  for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) v = 10 * v + (part[i] - '0');
  return negative ? -v : v;
}

}  // namespace

std::int32_t DayNumber(std::string_view text) {
  const int month = PartNumber(text, 0);
  const int day = PartNumber(text, 3);
  const int year = PartNumber(text, 6);
  if (month < 1 || month > 12 || year < kFirstYear) return 0;
  int days = (year - kFirstYear) * kDaysPerYear + kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] + day;
  if (year > kLeapYear || (year == kLeapYear && month > kFebruary)) ++days;
  return days;
}

int FullYearsHeld(std::string_view from, std::string_view to) {
  const int fromMonth = PartNumber(from, 0);
  const int toMonth = PartNumber(to, 0);
  if (fromMonth < 1 || fromMonth > 12 || toMonth < 1 || toMonth > 12) return 0;
  // Each date's month and day as one number, so that the anniversary compares at once.
  const int fromInYear = 100 * fromMonth + PartNumber(from, 3);
  const int toInYear = 100 * toMonth + PartNumber(to, 3);
  const int years = PartNumber(to, 6) - PartNumber(from, 6) - (toInYear < fromInYear ? 1 : 0);
  return years > 0 ? years : 0;
}

}  // namespace kelvra::calc
