#include "entry/date_field_rule.h"

#include <string>

namespace kelvra::entry {

namespace {

constexpr std::string_view kSeeStatement = "See Stmt";
// A date's parts: month at 0, day at 3, year at 6, two characters each.
constexpr std::size_t kMonthAt = 0;
constexpr std::size_t kDayAt = 3;
constexpr std::size_t kYearAt = 6;
constexpr std::size_t kDateLength = 8;

bool IsBlank(char c) { return c == ' ' || c == '\0'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The two characters read as a decimal number the way the C library reads one: leading
// blanks skipped, digits up to the first other character, 0 when there are none.
int NumberAt(std::string_view date, std::size_t at) {
  std::size_t i = at;
  const std::size_t end = at + 2;
  while (i < end && date[i] == ' ') ++i;
  int value = 0;
  for (; i < end && date[i] >= '0' && date[i] <= '9'; ++i) value = value * 10 + (date[i] - '0');
  return value;
}

std::string Padded(std::string_view text) {
  std::string padded(text.substr(0, std::min(text.size(), kDateLength)));
  padded.resize(kDateLength, ' ');
  return padded;
}

}  // namespace

std::optional<ui::MessageCode> DateRefusal(std::string_view text) {
  std::string_view trimmed = text;
  while (!trimmed.empty() && IsBlank(trimmed.back())) trimmed.remove_suffix(1);
  if (trimmed == kSeeStatement || trimmed.empty()) return std::nullopt;
  if (IsLetter(text.front())) return std::nullopt;
  const std::string date = Padded(text);
  const int month = NumberAt(date, kMonthAt);
  const int day = NumberAt(date, kDayAt);
  const int year = NumberAt(date, kYearAt);
  if (IsBlank(date.front()) || month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 99) {
    return ui::msg::kBadDateFormat;
  }
  return std::nullopt;
}

std::optional<ui::MessageCode> DateNotBeforeRefusal(std::string_view text, int earliestYear,
                                                    ui::MessageCode tooEarly) {
  if (const auto refusal = DateRefusal(text)) return refusal;
  // Whatever the rule let through is judged by its year places: free text usually reads 0.
  const int year = NumberAt(Padded(text), kYearAt);
  if (year > 0 && year < earliestYear) return tooEarly;
  return std::nullopt;
}

}  // namespace kelvra::entry
