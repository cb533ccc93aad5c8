// Reading keys as key codes, and sorting them into the classes the menus and the field
// editor act on.
#pragma once

#include "ui/key_codes.h"
#include "ui/toolkit.h"

namespace kelvra::ui {

enum KeyClass : int {
  kExitKey = -1,      // in the exit key list, or a live function key: goes back to the caller
  kOtherKey = 0,      // anything the caller handles itself (editing keys, refused paging)
  kDigitKey = 1,
  kLetterKey = 2,
  kSpaceKey = 3,
  kPrintableKey = 4,  // any other printable character
  kNavigationKey = 5, // moves between fields
};

// True when Fn (n = 1..10) has a label in the key set.
bool IsLiveFunctionKey(const Toolkit& tk, KeyCode key);
// True when the key is one of the exit key list's entries.
bool IsExitListKey(const Toolkit& tk, KeyCode key);

// Waits for a key (WaitKey) and reads it without echo.
KeyCode ReadKey(Toolkit& tk);

// The class of a key for the current field, whose width decides whether Tab, Shift-Tab, Home
// and End move within the field (30 and wider) or between fields. Menus pass 0.
KeyClass ClassifyKey(const Toolkit& tk, KeyCode key, int fieldWidth);

}  // namespace kelvra::ui
