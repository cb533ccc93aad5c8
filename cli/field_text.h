// A field's value as text outside the screen program: what the screen shows for it (amounts
// with two decimals and no commas, no padding), and reading such a text back into the
// stored number or text with the checks of its class.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace kelvra::cli {

// The shown text of a stored number of class cls ('B', 'Y', 'I', 'N', '$', '%', 'Z', '@',
// 'X'): amounts of every kind with two decimals ("30000.00", "-2.50"), integers plainly,
// 'B' and 'Y' their character; "" for 0 (and a blank 'B' or 'Y'), except 'Z' and '@', whose 0 shows as "0.00".
std::string NumberText(char cls, std::int32_t value);

// A text field's value as it shows: the stored text without its trailing blanks.
std::string TrimmedText(std::string_view stored);

// A value read back: the number to store, or the text of an 'A' field.
using FieldInput = std::variant<std::int32_t, std::string>;

struct FieldInputResult {
  FieldInput value;
  std::string error;  // empty when the text fits: "not an amount", "longer than 30 characters" ...
  bool ok() const { return error.empty(); }
};

// Reads text as a value of class cls in a field `length` characters wide. Amounts are
// digits with an optional leading '-' and at most two decimals; 'X' takes whole dollars
// only; 'Y' takes Y or N; 'B' one character; 'I' and 'N' whole numbers; 'A' text up to the
// field's length. Text is in code page 437, as the return holds it. An empty text is 0 (or the empty text). A value that the field
// cannot show in its width is refused.
FieldInputResult ParseFieldText(char cls, std::string_view text, int length);

}  // namespace kelvra::cli
