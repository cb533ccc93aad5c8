// The print progress screen on the program's own display and keyboard.
#pragma once

#include <chrono>

#include "print/page_output.h"
#include "ui/toolkit.h"

namespace kelvra::print {

class ToolkitPrintScreen final : public PrintScreen {
 public:
  explicit ToolkitPrintScreen(ui::Toolkit& tk) : tk_(tk) {}

  void Show(int row, int column, std::string_view text) override;
  void ClearRows(int firstRow, int lastRow) override;
  int WaitKey() override;
  std::optional<int> PolledKey() override;
  void ShowMessage(int code) override;

 private:
  using Clock = std::chrono::steady_clock;
  // Looks that ask the system (a real terminal) are made at most every interval; the clock
  // itself is read only every so many calls, since the print asks before every byte.
  static constexpr std::chrono::milliseconds kLookInterval{10};
  static constexpr int kCallsPerClockRead = 64;
  bool TimeToLook();

  ui::Toolkit& tk_;
  int callsSinceClockRead_ = kCallsPerClockRead;  // the first call looks
  Clock::time_point lastLook_{};
};

}  // namespace kelvra::print
