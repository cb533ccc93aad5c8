// The list menu that picks forms: the items of a menu page each stand for a form type, the
// current form's full name is shown above them, and in marking mode (printing blank forms)
// several forms can be checked before Enter.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "ui/toolkit.h"

namespace kelvra::ui {

inline constexpr std::uint8_t kCheckMark = 0xFB;
inline constexpr std::uint8_t kNoMark = ' ';

struct FormPickList {
  std::span<const std::uint8_t> itemFormTypes;  // one form type per item, in item order
  std::function<std::string(std::uint8_t)> fullNameOf;  // a form type's full name
  std::span<std::uint8_t> marks;  // per form type; kCheckMark when chosen (marking mode only)
  bool markingMode = false;
};

struct ListBarColours {
  std::uint8_t plain = 0x70;   // an unmarked item of colour class 2
  std::uint8_t bright = 0x7F;  // a marked item, or one of another colour class
};

// The selection bar's colours, derived from BarBack, AttrMenu, AttrHot and the display type.
ListBarColours ListMenuBarColours(const Toolkit& tk);

// Returns the chosen item's line index with MenuPosition set to it, or -1 for Esc or F10.
// Tab and Right (Shift-Tab and Left) move along the current screen row, wrapping within it;
// Down and Up move through all items, wrapping. In marking mode Space toggles the current
// form's mark, '+' sets it and '-' clears it, each then moving to the next item; Enter with
// nothing marked marks the current form.
int RunListMenu(Toolkit& tk, int page, const FormPickList& list);

}  // namespace kelvra::ui
