// The static text of a loaded screen (a form screen or the menu screens) as the painter and
// the menus read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvra::ui {

struct ScreenLine {
  std::uint8_t rowByte = 0;  // bits 0..4 row 1..25, bit 5 hot-key line, bits 6..7 colour class
  std::uint8_t column = 1;
  std::string text;          // PC character set bytes; may hold box, repeat and word codes
  int Row() const { return rowByte & 0x1F; }
  bool HotKey() const { return (rowByte & 0x20) != 0; }
  int ColourClass() const { return rowByte >> 6; }
};

struct ScreenPages {                       // the static text of one loaded screen
  std::vector<ScreenLine> lines;
  std::array<std::uint8_t, 31> pageFirstLine{};  // page p: lines [p] .. [p+1]-1
  int lastPage = 0;
};

// Resolves a form type to its loaded screen text (type 0 = the menu screens). The program
// core implements it (it makes that screen current); tests give a fixed one. nullptr when
// the screen cannot be read.
class ScreenTextSource {
 public:
  virtual ~ScreenTextSource() = default;
  virtual ScreenPages* ScreenTextOf(std::uint8_t formType) = 0;
};

struct Toolkit;

// The menu page whose hot-key lines are painted in their own colour class rather than as
// menu items: the list of forms, whose items show by their class which forms the return holds.
inline constexpr int kPlainHotKeyMenuPage = 17;

// Paints the static text lines of one page of a screen (form type 0: the menu screens), each
// in the attribute of its colour class. Page 1 first clears the header area of row 1. A text
// may hold: an '@' as the first character of the page's first line, followed by four
// two-digit numbers each after one separator (top, left, bottom, right of a box to draw);
// 0xF2 n c, the character c n times; word codes. On a hot-key line the first character is
// painted in AttrHot and the rest in AttrMenu. Returns 1, or 0 when the screen's text is not
// available or the page is outside the page table.
int PaintScreenText(Toolkit& tk, std::uint8_t formType, int page);

}  // namespace kelvra::ui
