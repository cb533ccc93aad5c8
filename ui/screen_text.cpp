#include "ui/screen_text.h"

#include <optional>
#include <string_view>

#include "ui/coded_text.h"
#include "ui/toolkit.h"
#include "ui/video.h"
#include "ui/window.h"

namespace kelvra::ui {

namespace {

constexpr char kBoxMark = '@';
constexpr std::size_t kBoxCodeLength = 13;  // '@' and four numbers, each a separator and two digits

struct BoxCorners {
  int top, left, bottom, right;
};

std::optional<BoxCorners> ParseBox(std::string_view text) {
  if (text.size() < kBoxCodeLength || text[0] != kBoxMark) return std::nullopt;
  int numbers[4] = {};
  for (std::size_t k = 0; k < 4; ++k) {
    const char tens = text[2 + 3 * k];
    const char ones = text[3 + 3 * k];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return std::nullopt;
    numbers[k] = (tens - '0') * 10 + (ones - '0');
  }
  return BoxCorners{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::uint8_t ClassAttr(const AttributeRoles& roles, int colourClass) {
  switch (colourClass) {
    case 1: return roles.AttrBright;
    case 2: return roles.AttrMenu;
    case 3: return roles.AttrHot;
    default: return roles.AttrText;
  }
}

void PaintLine(Toolkit& tk, const ScreenLine& line, bool firstOfPage, bool hotKeys) {
  const std::uint8_t lineAttr = ClassAttr(tk.roles, line.ColourClass());
  tk.CurrentAttr = lineAttr;
  std::string_view text = line.text;
  text = text.substr(0, text.find('\0'));
  const int row = line.Row();
  int column = line.column;
  std::size_t at = 0;
  if (firstOfPage) {
    if (const auto box = ParseBox(text)) {
      DrawBox(tk, box->top, box->left, box->bottom, box->right);
      tk.CurrentAttr = lineAttr;
      at = kBoxCodeLength;
    }
  }
  while (at < text.size()) {
    if (hotKeys) tk.CurrentAttr = at == 0 ? tk.roles.AttrHot : tk.roles.AttrMenu;
    at = WriteCodedElement(tk, row, column, text, at);
  }
}

}  // namespace

int PaintScreenText(Toolkit& tk, std::uint8_t formType, int page) {
  if (tk.screenText == nullptr || page < 0 || page >= 30) return 0;
  const ScreenPages* pages = tk.screenText->ScreenTextOf(formType);
  if (pages == nullptr) return 0;
  const std::size_t first = pages->pageFirstLine[static_cast<std::size_t>(page)];
  std::size_t end = pages->pageFirstLine[static_cast<std::size_t>(page) + 1];
  if (end > pages->lines.size()) end = pages->lines.size();
  if (page == 1) {
    tk.CurrentAttr = tk.roles.AttrBlank;
    ClearRect(tk, 1, 1, 1, 65);
  }
  const bool plainHotKeys = formType == 0 && page == kPlainHotKeyMenuPage;
  for (std::size_t i = first; i < end; ++i) {
    const ScreenLine& line = pages->lines[i];
    PaintLine(tk, line, i == first, line.HotKey() && !plainHotKeys);
  }
  return 1;
}

}  // namespace kelvra::ui
