#include "print/toolkit_print_screen.h"

#include "ui/key_input.h"
#include "ui/messages.h"
#include "ui/video.h"

namespace kelvra::print {

void ToolkitPrintScreen::Show(int row, int column, std::string_view text) {
  ui::PutString(tk_, row, column, text);
}

void ToolkitPrintScreen::ClearRows(int firstRow, int lastRow) {
  ui::ClearRect(tk_, firstRow, 0, lastRow, 79);
}

int ToolkitPrintScreen::WaitKey() { return ui::ReadKey(tk_); }

std::optional<int> ToolkitPrintScreen::PolledKey() {
  if (!tk_.keyboard.KeyAvailable(0)) return std::nullopt;
  return ui::ReadKey(tk_);
}

void ToolkitPrintScreen::ShowMessage(int code) {
  ui::ShowMessage(tk_, static_cast<ui::MessageCode>(code));
}

}  // namespace kelvra::print
