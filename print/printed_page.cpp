#include "print/printed_page.h"

#include <cmath>

namespace kelvra::print {

std::vector<std::string> CellLines(const PrintedPage& page) {
  std::vector<std::string> lines;
  for (const PrintedChar& c : page.chars) {
    if (c.code == ' ') continue;
    const long line = std::lround((c.baseline - kBaselineDrop) / kPrintedLineHeight);
    const long column = std::lround(c.x / kPrintedCellWidth);
    if (line < 0 || column < 0) continue;
    const auto l = static_cast<std::size_t>(line);
    const auto col = static_cast<std::size_t>(column);
    if (lines.size() <= l) lines.resize(l + 1);
    if (lines[l].size() <= col) lines[l].resize(col + 1, ' ');
    lines[l][col] = static_cast<char>(c.code);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace kelvra::print
