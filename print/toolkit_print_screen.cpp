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

bool ToolkitPrintScreen::TimeToLook() {
  if (!tk_.keyboard.LooksCostASystemCall()) return true;
  if (++callsSinceClockRead_ < kCallsPerClockRead) return false;
  callsSinceClockRead_ = 0;
  const Clock::time_point now = Clock::now();
  if (now - lastLook_ < kLookInterval) return false;
  lastLook_ = now;
  return true;
}

std::optional<int> ToolkitPrintScreen::PolledKey() {
  if (!TimeToLook() || !tk_.keyboard.KeyAvailable(0)) return std::nullopt;
  return ui::ReadKey(tk_);
}

void ToolkitPrintScreen::ShowMessage(int code) {
  ui::ShowMessage(tk_, static_cast<ui::MessageCode>(code));
}

}  // namespace kelvra::print
