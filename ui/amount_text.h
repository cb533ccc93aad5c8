// Amounts between their stored values (cents, hundredths, whole numbers) and the texts of
// fields and settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvra::ui {

// The value right-justified in width characters with the given number of decimals: 12345
// with 2 gives "123.45", 5 gives ".05", -250 gives "-2.50". 0 gives blanks; a value too long
// for the width gives '*' characters.
std::string FormatAmount(std::int32_t value, int width, int decimals);

// Reads a typed amount: digits accumulate, '-' or '(' makes it negative, '.' starts the
// decimals, '%' moves them two places, anything else is skipped. The amount types ('$', '%',
// 'Z', '@', 'X') come out in hundredths (extra decimals truncated); other types unscaled.
std::int32_t ParseAmount(std::string_view text, char type);

// Puts a field-wide amount text into its stored shape before it is parsed: right-justified
// with two decimals ('X': whole dollars and a trailing point). An empty '$', '%' or 'X' text
// stays empty; an empty 'Z' or '@' becomes 0.00. A text with no room for its decimals
// becomes all '*' (value 0). With roundToDollars 'Y', '$' and 'Z' amounts are rounded to
// whole dollars, halves away from zero.
void NormalizeAmountText(std::string& text, char type, char roundToDollars);

}  // namespace kelvra::ui
