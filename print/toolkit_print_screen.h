// The print progress screen on the program's own display and keyboard.
#pragma once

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
  ui::Toolkit& tk_;
};

}  // namespace kelvra::print
