#include "ui/list_menu.h"

#include <algorithm>
#include <vector>

#include "ui/key_input.h"
#include "ui/menu_items.h"
#include "ui/video.h"

namespace kelvra::ui {

namespace {

constexpr int kNameRow = 6;
constexpr int kNameLeft = 32;
constexpr int kNameRight = 72;
constexpr int kMenuColourClass = 2;

class ListMenu {
 public:
  ListMenu(Toolkit& tk, ScreenPages& pages, int page, const FormPickList& list)
      : tk_(tk), pages_(pages), list_(list), items_(MenuItemLines(pages, page)),
        colours_(ListMenuBarColours(tk)), current_(StartItem(items_, tk.MenuPosition)) {}

  int Run() {
    for (;;) {
      if (items_.empty()) {
        const KeyCode k = ReadKey(tk_);
        if (k == key::kEsc || k == key::kF10) return -1;
        continue;
      }
      ShowName();
      DrawCurrent(true);
      const KeyCode k = ReadKey(tk_);
      DrawCurrent(false);
      switch (k) {
        case key::kTab:
        case key::kRight: current_ = AlongRow(+1); break;
        case key::kShiftTab:
        case key::kLeft: current_ = AlongRow(-1); break;
        case key::kDown: current_ = (current_ + 1) % items_.size(); break;
        case key::kUp: current_ = (current_ + items_.size() - 1) % items_.size(); break;
        case key::kHome: current_ = 0; break;
        case key::kEnd: current_ = items_.size() - 1; break;
        case ' ': Mark(!Marked(current_)); break;
        case '+': Mark(true); break;
        case '-': Mark(false); break;
        case key::kEnter:
          tk_.MenuPosition = static_cast<std::uint16_t>(items_[current_]);
          if (list_.markingMode && !AnyMarked()) {
            SetMark(current_, true);
            DrawCurrent(false);
          }
          return static_cast<int>(items_[current_]);
        case key::kEsc:
        case key::kF10:
          tk_.MenuPosition = static_cast<std::uint16_t>(items_[current_]);
          return -1;
        default: break;
      }
    }
  }

 private:
  const ScreenLine& Line(std::size_t item) const { return pages_.lines[items_[item]]; }

  std::uint8_t FormTypeOf(std::size_t item) const {
    return item < list_.itemFormTypes.size() ? list_.itemFormTypes[item] : 0;
  }

  bool Marked(std::size_t item) const {
    const std::uint8_t form = FormTypeOf(item);
    return list_.markingMode && form < list_.marks.size() && list_.marks[form] == kCheckMark;
  }

  bool AnyMarked() const {
    return std::find(list_.marks.begin(), list_.marks.end(), kCheckMark) != list_.marks.end();
  }

  void SetMark(std::size_t item, bool on) {
    const std::uint8_t form = FormTypeOf(item);
    if (form < list_.marks.size()) list_.marks[form] = on ? kCheckMark : kNoMark;
  }

  // Marking keys: change the current form's mark, show it at once, go to the next item.
  // Outside marking mode they do nothing.
  void Mark(bool on) {
    if (!list_.markingMode) return;
    SetMark(current_, on);
    DrawCurrent(false);
    current_ = (current_ + 1) % items_.size();
  }

  void ShowName() {
    tk_.CurrentAttr = tk_.roles.AttrHot;
    ClearRect(tk_, kNameRow, kNameLeft, kNameRow, kNameRight);
    if (!list_.fullNameOf) return;
    const std::string name = list_.fullNameOf(FormTypeOf(current_));
    PutString(tk_, kNameRow, kNameLeft, std::string_view(name).substr(0, kNameRight - kNameLeft + 1));
  }

  void DrawCurrent(bool selected) {
    const bool marked = Marked(current_);
    const bool plain = !marked && Line(current_).ColourClass() == kMenuColourClass;
    const std::uint8_t attr = selected ? (plain ? colours_.plain : colours_.bright)
                                       : (plain ? tk_.roles.AttrMenu : tk_.roles.AttrHot);
    DrawMenuItem(tk_, Line(current_), attr, marked ? kCheckMark : kNoMark);
  }

  // The next (step +1) or previous (-1) item on the current item's screen row, wrapping
  // along that row.
  std::size_t AlongRow(int step) const {
    std::vector<std::size_t> row;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (Line(i).Row() == Line(current_).Row()) row.push_back(i);
    }
    const auto at = static_cast<std::size_t>(std::find(row.begin(), row.end(), current_) - row.begin());
    const std::size_t n = row.size();
    return row[step > 0 ? (at + 1) % n : (at + n - 1) % n];
  }

  Toolkit& tk_;
  ScreenPages& pages_;
  const FormPickList& list_;
  std::vector<std::size_t> items_;
  ListBarColours colours_;
  std::size_t current_;
};

}  // namespace

ListBarColours ListMenuBarColours(const Toolkit& tk) {
  const AttributeRoles& r = tk.roles;
  ListBarColours c;
  if (r.BarBack == 0) {
    c.plain = 0x70;
    if (tk.DisplayType == 'M') {
      c.bright = 0x78;
    } else {
      c.bright = r.AttrHot == 7 ? 0x7F : static_cast<std::uint8_t>(r.AttrHot | 0x70);
    }
  } else {
    c.plain = r.AttrMenu == r.BarBack ? 7 : static_cast<std::uint8_t>(r.AttrMenu - r.BarBack);
    c.bright = r.AttrHot == r.BarBack ? 0x0F : static_cast<std::uint8_t>(r.AttrHot - r.BarBack);
  }
  return c;
}

int RunListMenu(Toolkit& tk, int page, const FormPickList& list) {
  ScreenPages* pages = tk.screenText != nullptr ? tk.screenText->ScreenTextOf(0) : nullptr;
  if (pages == nullptr) return -1;
  return ListMenu(tk, *pages, page, list).Run();
}

}  // namespace kelvra::ui
