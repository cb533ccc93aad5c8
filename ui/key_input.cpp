#include "ui/key_input.h"

#include <algorithm>

#include "platform/pc_keys.h"
#include "ui/furniture.h"

namespace kelvra::ui {

namespace {
// Fields this wide use Tab, Shift-Tab, Home and End to move within their own text.
constexpr int kWideField = 30;
}  // namespace

bool IsLiveFunctionKey(const Toolkit& tk, KeyCode key) {
  const int n = key::FunctionKeyNumber(key);
  return n > 0 && tk.KeyAssignment[static_cast<std::size_t>(n - 1)] > 0;
}

bool IsExitListKey(const Toolkit& tk, KeyCode key) {
  return key != 0 && std::find(tk.ExitKeyList.begin(), tk.ExitKeyList.end(), key) != tk.ExitKeyList.end();
}

KeyCode ReadKey(Toolkit& tk) {
  WaitKey(tk);
  return platform::KeyCodeOf(tk.keyboard.ReadKey());
}

KeyClass ClassifyKey(const Toolkit& tk, KeyCode key, int fieldWidth) {
  if (IsExitListKey(tk, key)) return kExitKey;
  if (key >= '0' && key <= '9') return kDigitKey;
  if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) return kLetterKey;
  if (key == key::kSpace) return kSpaceKey;
  if (IsLiveFunctionKey(tk, key)) return kExitKey;
  if (key > key::kSpace && key < 127) return kPrintableKey;
  const bool movesWithinField =
      key == key::kTab || key == key::kShiftTab || key == key::kHome || key == key::kEnd;
  if (fieldWidth >= kWideField && movesWithinField) return kOtherKey;
  switch (key) {
    case key::kTab:
    case key::kEnter:
    case key::kShiftTab:
    case key::kHome:
    case key::kUp:
    case key::kEnd:
    case key::kDown:
      return kNavigationKey;
    case key::kPgUp:
    case key::kPgDn:
      return tk.PagingAllowed == 1 ? kNavigationKey : kOtherKey;
    default:
      return kOtherKey;
  }
}

}  // namespace kelvra::ui
