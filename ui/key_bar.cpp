#include "ui/key_bar.h"

#include "ui/key_labels.h"
#include "ui/video.h"

namespace kelvra::ui {

namespace {
constexpr int kKeyBarRow = 25;
constexpr int kSlotWidth = 8;
}  // namespace

void ShowKeyBar(Toolkit& tk) {
  for (std::size_t i = 1; i <= kFunctionKeys; ++i) {
    const int column = kSlotWidth * static_cast<int>(i - 1) + 1;
    tk.CurrentAttr = tk.roles.AttrStatus;
    PutChar(tk, kKeyBarRow, column, 'F');
    PutChar(tk, kKeyBarRow, column + 1, static_cast<std::uint8_t>('0' + i % 10));
    tk.CurrentAttr = tk.roles.AttrKeyLabel;
    PutString(tk, kKeyBarRow, column + 2, KeyLabel(tk.KeyAssignment[i - 1]));
  }
}

void ResetKeySet(Toolkit& tk) {
  tk.KeyAssignment.fill(0);
  tk.ExitKeyList.fill(0);
}

}  // namespace kelvra::ui
