// Operations on fixed-width texts (the field edit buffer, amounts, settings). A blank is the
// space character; widths never change unless the operation says so.
#pragma once

#include <string>
#include <string_view>

namespace kelvra::ui {

// Trailing blanks moved to the front: "12  " becomes "  12".
void RightJustify(std::string& text);

// The text without its trailing blanks (shorter).
void CutTrailingBlanks(std::string& text);

// Shifts the text n positions left, blanks entering on the right. Fails (0, text unchanged)
// when a non-blank character would fall off the left; else 1.
int ShiftLeft(std::string& text, int n);
// Shifts the text n positions right, blanks entering on the left; what falls off the right
// is dropped.
void ShiftRight(std::string& text, int n);

// Index of the first c, or -1.
int IndexOf(std::string_view text, char c);
// Index just after the last non-blank character; 0 for a blank text.
int EndOfText(std::string_view text);

// The integer right-justified in width characters; all '*' when it does not fit.
std::string RightJustifiedInteger(long value, int width);

// The text cut to width characters, or blank-filled to them.
std::string LeftJustified(std::string_view text, std::size_t width);

}  // namespace kelvra::ui
