#include "cli/quiet_print_screen.h"

#include <algorithm>

#include "ui/key_codes.h"
#include "ui/messages.h"

namespace kelvra::cli {
namespace {

// The run names what went wrong on this row, after these words.
constexpr int kErrorRow = 13;
constexpr std::string_view kErrorWords = "Error with";

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

QuietPrintScreen::QuietPrintScreen() { rows_.fill(std::string(kColumns, ' ')); }

void QuietPrintScreen::Show(int row, int column, std::string_view text) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
  std::string& line = rows_[static_cast<std::size_t>(row - 1)];
  const auto at = static_cast<std::size_t>(column - 1);
  line.replace(at, std::min(text.size(), line.size() - at), text.substr(0, line.size() - at));
}

void QuietPrintScreen::ClearRows(int firstRow, int lastRow) {
  for (int row = std::max(firstRow, 1); row <= std::min(lastRow, kRows); ++row) {
    rows_[static_cast<std::size_t>(row - 1)].assign(kColumns, ' ');
  }
}

int QuietPrintScreen::WaitKey() { return ui::key::kEnter; }

void QuietPrintScreen::ShowMessage(int code) {
  std::string message(ui::MessageText(static_cast<ui::MessageCode>(code)).substr(1));
  std::string detail = Trimmed(rows_[kErrorRow - 1]);
  if (detail.starts_with(kErrorWords)) {
    detail = Trimmed(std::string_view(detail).substr(kErrorWords.size()));
    if (!detail.empty()) message += " (" + detail + ")";
  }
  messages_.push_back(std::move(message));
}

}  // namespace kelvra::cli
