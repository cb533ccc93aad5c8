// The yes/no question box.
#pragma once

#include <string_view>

#include "ui/toolkit.h"

namespace kelvra::ui {

// The menu page that holds the yes/no box: its first line takes the question, its items are
// Y and N.
inline constexpr int kYesNoPage = 6;

// Shows the question centred in a box over menu page 6, with F9 "Yes" and F10 "No" on the
// key bar, and runs the bar menu on it. Returns 1 for Y, y or F9; 0 for N, n, Esc or F10;
// any other outcome beeps and counts as no. The key set is left as the box set it.
int AskYesNo(Toolkit& tk, std::string_view question);

}  // namespace kelvra::ui
