// The items of a menu page: the hot-key lines of one page of the menu screens, in line
// order. An item's hot key is the first character of its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/screen_text.h"
#include "ui/toolkit.h"

namespace kelvra::ui {

// Line indices of the page's items.
std::vector<std::size_t> MenuItemLines(const ScreenPages& pages, int page);

// The position in items of the line MenuPosition names; the first item when MenuPosition is
// 0 or names no item of the page.
std::size_t StartItem(const std::vector<std::size_t>& items, std::uint16_t menuPosition);

std::uint8_t HotKeyOf(const ScreenLine& line);

// An item drawn as a bar in attr: the `before` character in the cell before the text, the
// text, a blank after it.
void DrawMenuItem(Toolkit& tk, const ScreenLine& line, std::uint8_t attr, std::uint8_t before);

}  // namespace kelvra::ui
