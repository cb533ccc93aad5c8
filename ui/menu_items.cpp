#include "ui/menu_items.h"

#include <algorithm>

#include "ui/coded_text.h"
#include "ui/video.h"

namespace kelvra::ui {

std::vector<std::size_t> MenuItemLines(const ScreenPages& pages, int page) {
  std::vector<std::size_t> items;
  if (page < 0 || page >= 30) return items;
  const std::size_t first = pages.pageFirstLine[static_cast<std::size_t>(page)];
  const std::size_t end =
      std::min<std::size_t>(pages.pageFirstLine[static_cast<std::size_t>(page) + 1], pages.lines.size());
  for (std::size_t i = first; i < end; ++i) {
    if (pages.lines[i].HotKey() && !pages.lines[i].text.empty()) items.push_back(i);
  }
  return items;
}

std::size_t StartItem(const std::vector<std::size_t>& items, std::uint16_t menuPosition) {
  const auto found = std::find(items.begin(), items.end(), menuPosition);
  // Line 0 can only be the first item of page 0, so 0 needs no case of its own.
  return found == items.end() ? 0 : static_cast<std::size_t>(found - items.begin());
}

std::uint8_t HotKeyOf(const ScreenLine& line) {
  return line.text.empty() ? 0 : static_cast<std::uint8_t>(line.text[0]);
}

void DrawMenuItem(Toolkit& tk, const ScreenLine& line, std::uint8_t attr, std::uint8_t before) {
  tk.CurrentAttr = attr;
  PutChar(tk, line.Row(), line.column - 1, before);
  const int end = WriteCodedText(tk, line.Row(), line.column, line.text);
  PutChar(tk, line.Row(), end, ' ');
}

}  // namespace kelvra::ui
