// Writing the texts of screen lines: ordinary characters, the repeat code 0xF2 n c (the
// character c, n times) and word codes, in CurrentAttr. The painter and the menus share it
// so that a menu item is drawn exactly as wide as it was painted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/toolkit.h"

namespace kelvra::ui {

inline constexpr std::uint8_t kRepeatCode = 0xF2;

// Writes the element of text that starts at index `at` (a character, a repeat or a word
// code) at (row, column); advances column by the cells written and returns the index after
// the element. A code cut off by the end of the text writes nothing and ends the text.
std::size_t WriteCodedElement(Toolkit& tk, int row, int& column, std::string_view text,
                              std::size_t at);

// Writes the whole text (up to a NUL, if any) and returns the column after it.
int WriteCodedText(Toolkit& tk, int row, int column, std::string_view text);

}  // namespace kelvra::ui
