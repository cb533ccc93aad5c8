// Drawing a menu of the menu screens under their common header.
#pragma once

#include "core/system.h"

namespace kelvra::core {

inline constexpr int kHeaderPage = 1;

// Clears the screen (rows 1..23 while a numbered message is showing, so that it stays
// readable; otherwise all of it), sets the key set of a plain menu, and paints the header and
// the page. The clock and the indicators are drawn again at once.
void DrawMenuPage(System& sys, int page);

// Runs the bar menu of a page starting on the remembered item; remembers where it ended.
ui::KeyCode RunMenuFrom(System& sys, int page, std::uint16_t& position);

}  // namespace kelvra::core
