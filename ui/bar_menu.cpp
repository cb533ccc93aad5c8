#include "ui/bar_menu.h"

#include "ui/coded_text.h"
#include "ui/key_input.h"
#include "ui/menu_alias.h"
#include "ui/menu_items.h"

namespace kelvra::ui {

namespace {

void DrawSelected(Toolkit& tk, const ScreenLine& line) {
  DrawMenuItem(tk, line, tk.roles.AttrSelect, ' ');
}

// The item as the page shows it: the bar in AttrMenu with its hot key in AttrHot.
void DrawUnselected(Toolkit& tk, const ScreenLine& line) {
  DrawMenuItem(tk, line, tk.roles.AttrMenu, ' ');
  tk.CurrentAttr = tk.roles.AttrHot;
  int column = line.column;
  WriteCodedElement(tk, line.Row(), column, line.text, 0);
}

KeyCode Upper(KeyCode key) { return key >= 'a' && key <= 'z' ? static_cast<KeyCode>(key - 'a' + 'A') : key; }

}  // namespace

KeyCode RunMenu(Toolkit& tk, int page) {
  ScreenPages* pages = tk.screenText != nullptr ? tk.screenText->ScreenTextOf(0) : nullptr;
  if (pages == nullptr) return key::kEsc;
  const std::vector<std::size_t> items = MenuItemLines(*pages, page);
  const std::size_t count = items.size();
  std::size_t current = StartItem(items, tk.MenuPosition);
  auto line = [&](std::size_t item) -> const ScreenLine& { return pages->lines[items[item]]; };
  auto finish = [&](KeyCode result) {
    if (count > 0) tk.MenuPosition = static_cast<std::uint16_t>(items[current]);
    return result;
  };

  for (;;) {
    if (count > 0) DrawSelected(tk, line(current));
    KeyCode k = ReadKey(tk);
    if (ClassifyKey(tk, k, 0) == kExitKey) k = MenuAliasOf(k);
    if (k != key::kEnter && count > 0) DrawUnselected(tk, line(current));
    switch (k) {
      case key::kTab:
      case key::kRight:
      case key::kDown:
        if (count > 0) current = (current + 1) % count;
        continue;
      case key::kShiftTab:
      case key::kUp:
      case key::kLeft:
        if (count > 0) current = (current + count - 1) % count;
        continue;
      case key::kHome:
        current = 0;
        continue;
      case key::kEnd:
        if (count > 0) current = count - 1;
        continue;
      case key::kEnter:
        if (count > 0) return finish(HotKeyOf(line(current)));
        continue;
      case key::kEsc:
      case key::kF10:
        return finish(k);
      default:
        break;
    }
    if (IsLiveFunctionKey(tk, k)) return finish(k);
    const KeyCode wanted = Upper(k);
    for (std::size_t i = 0; i < count; ++i) {
      if (HotKeyOf(line(i)) != wanted) continue;
      current = i;
      DrawSelected(tk, line(current));
      return finish(wanted);
    }
  }
}

}  // namespace kelvra::ui
