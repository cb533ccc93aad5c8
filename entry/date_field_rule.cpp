#include "entry/date_field_rule.h"

#include <algorithm>
#include <string>

namespace kelvra::entry {

namespace {

constexpr std::string_view kSeeStatement = "See Stmt";
// A date's parts: month at 0, day at 3, year at 6, two digits each.
constexpr std::size_t kMonthAt = 0;
constexpr std::size_t kDayAt = 3;
constexpr std::size_t kYearAt = 6;
constexpr std::size_t kDateLength = 8;
constexpr std::size_t kMonthDayLength = 5;
constexpr int kFebruary = 2;

bool IsBlank(char c) { return c == ' ' || c == '\0'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Padded(std::string_view text, std::size_t length) {
  std::string padded(text.substr(0, std::min(text.size(), length)));
  padded.resize(length, ' ');
  return padded;
}

// The two digits at `at` as a number; nullopt unless both are digits.
std::optional<int> TwoDigitsAt(std::string_view text, std::size_t at) {
  if (!IsDigit(text[at]) || !IsDigit(text[at + 1])) return std::nullopt;
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// Days of the month (1..12) of a year of the 1900s given by its last two digits (1..99);
// every fourth of them is a leap year.
int DaysInMonth(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == kFebruary && year % 4 == 0) return 29;
  return kDays[month - 1];
}

}  // namespace

std::optional<ui::MessageCode> DateRefusal(std::string_view text) {
  const std::string_view trimmed = WithoutTrailingBlanks(text);
  if (trimmed == kSeeStatement || trimmed.empty()) return std::nullopt;
  if (IsLetter(text.front())) return std::nullopt;
  const std::string date = Padded(text, kDateLength);
  const auto month = TwoDigitsAt(date, kMonthAt);
  const auto day = TwoDigitsAt(date, kDayAt);
  const auto year = TwoDigitsAt(date, kYearAt);
  if (!month || !day || !year || *month < 1 || *month > 12 || *day < 1 || *day > 31 || *year < 1) {
    return ui::msg::kBadDateFormat;
  }
  if (*day > DaysInMonth(*month, *year)) return ui::msg::kNoSuchDate;
  return std::nullopt;
}

std::optional<ui::MessageCode> DateNotBeforeRefusal(std::string_view text, int earliestYear,
                                                    ui::MessageCode tooEarly) {
  if (const auto refusal = DateRefusal(text)) return refusal;
  // Whatever the rule let through is judged by its year places: free text reads as no year.
  const auto year = TwoDigitsAt(Padded(text, kDateLength), kYearAt);
  if (year && *year > 0 && *year < earliestYear) return tooEarly;
  return std::nullopt;
}

std::optional<ui::MessageCode> MonthDayRefusal(std::string_view text) {
  const std::string_view trimmed = WithoutTrailingBlanks(text);
  if (trimmed.empty()) return std::nullopt;
  const std::string monthDay = Padded(trimmed, kMonthDayLength);
  const auto month = TwoDigitsAt(monthDay, kMonthAt);
  const auto day = TwoDigitsAt(monthDay, kDayAt);
  if (trimmed.size() != kMonthDayLength || IsDigit(monthDay[2]) || !month || !day || *month < 1 ||
      *month > 12 || *day < 1) {
    return ui::msg::kBadMonthDay;
  }
  constexpr int kCommonYear = 93;
  if (*day > DaysInMonth(*month, kCommonYear)) return ui::msg::kNoSuchDate;
  return std::nullopt;
}

std::optional<ui::MessageCode> YearRefusal(std::string_view text) {
  if (WithoutTrailingBlanks(text).empty()) return std::nullopt;
  if (std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  return ui::msg::kYearDigits;
}

}  // namespace kelvra::entry
