/*
 * Answers a yes/no question by overwriting the first line of a stored menu page, drawing that page
 * in a box and turning the menu's result into 1 or 0.
 */
#include "ui/yes_no.h"

#include "ui/bar_menu.h"
#include "ui/key_bar.h"
#include "ui/key_labels.h"
#include "ui/window.h"

namespace kelvra::ui {

int AskYesNo(Toolkit& tk, std::string_view question) {
  ScreenPages* pages = tk.screenText != nullptr ? tk.screenText->ScreenTextOf(0) : nullptr;
  const std::size_t first = pages != nullptr ? pages->pageFirstLine[kYesNoPage] : 0;
  // Without a line to hold the question, the answer is no and nothing is drawn.
  if (pages == nullptr || first >= pages->lines.size()) {
    tk.console.Beep();
    return 0;
  }
  // A 20-character question gives half 10: text at column 30, box from 28 to 52.
  const int half = static_cast<int>(question.size() / 2);
  ScreenLine& questionLine = pages->lines[first];
  questionLine.text = std::string(question);
  questionLine.column = static_cast<std::uint8_t>(40 - half);

  DrawBox(tk, 9, 38 - half, 13, half + 42);
  ResetKeySet(tk);
  // Slots count from zero: 8 is F9, 9 is F10.
  tk.KeyAssignment[8] = label::kYes;
  tk.KeyAssignment[9] = label::kNo;
  tk.PagingAllowed = 0;
  ShowKeyBar(tk);
  PaintScreenText(tk, 0, kYesNoPage);

  tk.MenuPosition = 0;
  switch (RunMenu(tk, kYesNoPage)) {
    case 'Y':
    case 'y':
    case key::kF9:
      return 1;
    case 'N':
    case 'n':
    case key::kEsc:
    case key::kF10:
      return 0;
    default:
      tk.console.Beep();
      return 0;
  }
}

}  // namespace kelvra::ui
