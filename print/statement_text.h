// Building the text lines of the statements the print run writes: texts placed at columns,
// amounts as the statements show them.
#pragma once

#include <string>
#include <string_view>

#include "calc/amount.h"

namespace kelvra::print {

// Text placed in columns [from, from + width) of the line (1-based), cut to the width,
// right-aligned when asked; the line grows with blanks to take it.
void Place(std::string& line, int from, int width, std::string_view text, bool right = false);

// The amount right-justified in width characters with two decimals, blank for 0.
std::string Money(calc::Amount a, int width);

// The text without its trailing blanks and NULs.
std::string Trimmed(std::string s);

}  // namespace kelvra::print
