// The print progress screen of a script's print run: nothing reaches the terminal and no key
// is awaited. The messages the run meets are kept, each with the name the run showed beside
// it (the print file it could not find), for the script's error output.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/page_output.h"

namespace kelvra::cli {

class QuietPrintScreen final : public print::PrintScreen {
 public:
  QuietPrintScreen();

  void Show(int row, int column, std::string_view text) override;
  void ClearRows(int firstRow, int lastRow) override;
  // A pause for the paper goes on at once: a list file needs no paper.
  int WaitKey() override;
  // Nobody presses Esc.
  std::optional<int> PolledKey() override { return std::nullopt; }
  bool TakesKeys() const override { return false; }
  void ShowMessage(int code) override;

  // The messages in the order shown: "Print file for form not found (F1040.P93)".
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  std::array<std::string, kRows> rows_;
  std::vector<std::string> messages_;
};

}  // namespace kelvra::cli
