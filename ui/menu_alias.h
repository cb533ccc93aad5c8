// Keys of a screen's key set that a bar menu turns into item hot keys, so that for example
// F8 picks item '1' wherever the screen made F8 live.
#pragma once

#include <array>

#include "ui/key_codes.h"

namespace kelvra::ui {

struct MenuAlias {
  KeyCode key;
  KeyCode becomes;
};

inline constexpr std::array<MenuAlias, 14> MenuAliasTable = {{
    {key::kF8, '1'},
    {key::kAltD, '2'},
    {key::kF2, '3'},
    {key::kF7, '4'},
    {'+', '5'},
    {key::kExtended133, '5'},
    {key::kAltQ, 'Q'},
    {key::kAltT, '6'},
    {key::kAltS, '7'},
    {key::kAltF, '8'},
    {key::kAltR, '9'},
    {key::kAltA, 'A'},
    {key::kF3, 'C'},
    {key::kAltK, 'K'},
}};

// The hot key the table gives for a key, or the key itself when the table has no entry.
constexpr KeyCode MenuAliasOf(KeyCode key) {
  for (const MenuAlias& alias : MenuAliasTable) {
    if (alias.key == key) return alias.becomes;
  }
  return key;
}

}  // namespace kelvra::ui
