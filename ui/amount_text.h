// Amounts between their stored values (cents, hundredths, whole numbers) and the texts of
// fields and settings.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kelvra::ui {

// Amounts are stored as signed 32-bit counts. The two ends of that range are no amounts: they
// mark a computed figure whose true value lies beyond the range, above or below, and show as
// too large. What the preparer enters must lie strictly between them.
inline constexpr std::int32_t kTooLargeAmount = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int32_t kTooLargeNegativeAmount = std::numeric_limits<std::int32_t>::min();

constexpr bool IsTooLargeMark(std::int32_t stored) {
  return stored == kTooLargeAmount || stored == kTooLargeNegativeAmount;
}
constexpr bool FitsStoredAmount(std::int64_t value) {
  return value > kTooLargeNegativeAmount && value < kTooLargeAmount;
}
// A value as it is stored: itself when it fits, otherwise the mark of its side.
constexpr std::int32_t StoredAmount(std::int64_t value) {
  if (value >= kTooLargeAmount) return kTooLargeAmount;
  if (value <= kTooLargeNegativeAmount) return kTooLargeNegativeAmount;
  return static_cast<std::int32_t>(value);
}

// The text of a too-large mark, where a field is wide enough for it.
inline constexpr std::string_view kTooLargeText = "too large";

// The value right-justified in width characters with the given number of decimals: 12345
// with 2 gives "123.45", 5 gives ".05", -250 gives "-2.50". 0 gives blanks; a value too long
// for the width gives '*' characters; a too-large mark gives "too large" (or '*' characters
// in a field narrower than that).
std::string FormatAmount(std::int32_t value, int width, int decimals);

// Reads a typed amount: digits accumulate, '-' or '(' makes it negative, '.' starts the
// decimals, '%' moves them two places, anything else is skipped. The amount types ('$', '%',
// 'Z', '@', 'X') come out in hundredths (extra decimals truncated); other types unscaled.
std::int32_t ParseAmount(std::string_view text, char type);

// The same reading, but none when the typed amount does not fit the stored range (its two ends
// included, which are the too-large marks).
std::optional<std::int32_t> ParseStoredAmount(std::string_view text, char type);

// Puts a field-wide amount text into its stored shape before it is parsed: right-justified
// with two decimals ('X': whole dollars and a trailing point). An empty '$', '%' or 'X' text
// stays empty; an empty 'Z' or '@' becomes 0.00. A text with no room for its decimals
// becomes all '*' (value 0). With roundToDollars 'Y', '$' and 'Z' amounts are rounded to
// whole dollars, halves away from zero.
void NormalizeAmountText(std::string& text, char type, char roundToDollars);

}  // namespace kelvra::ui
