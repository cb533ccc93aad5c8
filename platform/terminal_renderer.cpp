#include "platform/terminal_renderer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/cp437.h"

namespace kelvra::platform {
namespace {

// Unchanged cells between two changed runs of a row that are sent again rather than paying
// for a cursor move (a move costs 6 to 8 bytes; a plain cell one).
constexpr int kMergeGap = 3;

constexpr std::uint8_t AnsiColour(std::uint8_t pc) {
  return static_cast<std::uint8_t>(((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2));
}

void AppendNumber(std::string& out, int n) {
  char digits[12];
  int len = 0;
  do {
    digits[len++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (len > 0) out += digits[--len];
}

std::vector<std::string> WrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  const auto w = static_cast<std::size_t>(std::max(1, width));
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ') ++j;
    if (i == j) break;
    std::string word = text.substr(i, j - i);
    i = j;
    while (word.size() > w) {  // a word longer than the line is cut
      if (!line.empty()) lines.push_back(std::move(line)), line.clear();
      lines.push_back(word.substr(0, w));
      word.erase(0, w);
    }
    if (line.empty()) {
      line = std::move(word);
    } else if (line.size() + 1 + word.size() <= w) {
      line += ' ';
      line += word;
    } else {
      lines.push_back(std::move(line));
      line = std::move(word);
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

std::string TooSmallNotice(int cols, int rows) {
  return "Kelvra needs a terminal of at least 80 columns by 25 rows (this one is " + std::to_string(cols) + "x" +
         std::to_string(rows) + "). Please enlarge the window.";
}

TerminalRenderer::TerminalRenderer(DisplayOptions options) : options_(options) {
  for (int a = 0; a < 256; ++a) pens_[static_cast<std::size_t>(a)] = PenOf(static_cast<std::uint8_t>(a));
}

TerminalRenderer::Pen TerminalRenderer::PenOf(std::uint8_t attr) const {
  Pen pen;
  const auto fg = static_cast<std::uint8_t>(attr & 0x07);
  const auto bg = static_cast<std::uint8_t>((attr >> 4) & 0x07);
  const bool bright = (attr & 0x08) != 0;
  const bool high = (attr & 0x80) != 0;
  if (options_.monochrome) {
    if (fg == 0 && bg == 0) {
      pen.hidden = true;
    } else if (fg == 0 && bg == 7) {
      pen.reverse = true;
    } else {
      pen.bold = bright;
      pen.underline = fg == 1 && bg == 0;
    }
    pen.blink = high && options_.blink && !pen.hidden;
    return pen;
  }
  pen.fg = static_cast<std::uint8_t>((bright ? 90 : 30) + AnsiColour(fg));
  pen.bg = static_cast<std::uint8_t>((high && !options_.blink ? 100 : 40) + AnsiColour(bg));
  pen.blink = high && options_.blink;
  return pen;
}

void TerminalRenderer::SetTerminalSize(int rows, int cols) {
  if (rows == rows_ && cols == cols_) return;
  rows_ = rows;
  cols_ = cols;
  Invalidate();
  noticeShown_ = false;
}

bool TerminalRenderer::TooSmall() const {
  return rows_ > 0 && cols_ > 0 && (rows_ < kScreenRows || cols_ < kScreenCols);
}

void TerminalRenderer::Invalidate() {
  valid_ = false;
  penKnown_ = false;
  cursorShown_ = -1;
  termRow_ = 0;
  termCol_ = 0;
}

void TerminalRenderer::SetPen(const Pen& pen, std::string& out) {
  if (penKnown_ && pen == pen_) return;
  // The changes from the pen in force, or a reset and the whole pen, whichever is shorter.
  std::string change;
  auto add = [](std::string& s, int n) {
    if (s.size() > 2) s += ';';
    AppendNumber(s, n);
  };
  std::string reset = "\x1b[0";
  if (pen.fg != 0) reset += ';', AppendNumber(reset, pen.fg);
  if (pen.bg != 0) reset += ';', AppendNumber(reset, pen.bg);
  if (pen.bold) reset += ";1";
  if (pen.underline) reset += ";4";
  if (pen.blink) reset += ";5";
  if (pen.reverse) reset += ";7";
  reset += 'm';
  if (penKnown_) {
    change = "\x1b[";
    if (pen.fg != pen_.fg) add(change, pen.fg != 0 ? pen.fg : 39);
    if (pen.bg != pen_.bg) add(change, pen.bg != 0 ? pen.bg : 49);
    if (pen.bold != pen_.bold) add(change, pen.bold ? 1 : 22);
    if (pen.underline != pen_.underline) add(change, pen.underline ? 4 : 24);
    if (pen.blink != pen_.blink) add(change, pen.blink ? 5 : 25);
    if (pen.reverse != pen_.reverse) add(change, pen.reverse ? 7 : 27);
    change += 'm';
  }
  const bool sameLook = penKnown_ && change.size() == 3;  // only "hidden" differs
  if (!sameLook) out += (penKnown_ && change.size() < reset.size()) ? change : reset;
  pen_ = pen;
  penKnown_ = true;
}

void TerminalRenderer::MoveTo(int row, int col, std::string& out) {
  if (row == termRow_ && col == termCol_) return;
  if (col == 1 && termRow_ != 0 && row == termRow_ + 1) {
    out += "\r\n";
  } else {
    out += "\x1b[";
    if (row != 1 || col != 1) AppendNumber(out, row);
    if (col != 1) out += ';', AppendNumber(out, col);
    out += 'H';
  }
  termRow_ = row;
  termCol_ = col;
}

void TerminalRenderer::PutCell(Cell cell, std::string& out) {
  const Pen& pen = pens_[cell.attr];
  SetPen(pen, out);
  if (pen.hidden) {
    out += ' ';
  } else {
    out += Cp437ToUtf8(cell.ch);
  }
  ++termCol_;
}

void TerminalRenderer::RenderNotice(std::string& out) {
  out += "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
  pen_ = Pen{};
  penKnown_ = true;
  cursorShown_ = 0;
  const std::string text = TooSmallNotice(cols_, rows_);
  const int width = cols_ > 20 ? cols_ - 4 : cols_;
  const auto lines = WrapWords(text, width);
  const int count = std::min(static_cast<int>(lines.size()), rows_);
  const int top = (rows_ - count) / 2 + 1;
  termRow_ = 0;
  for (int i = 0; i < count; ++i) {
    const auto& line = lines[static_cast<std::size_t>(i)];
    const int col = (cols_ - static_cast<int>(line.size())) / 2 + 1;
    MoveTo(top + i, std::max(1, col), out);
    out += line;
    termCol_ += static_cast<int>(line.size());
  }
}

void TerminalRenderer::RenderCursor(const ScreenMemory& screen, std::string& out) {
  if (screen.CursorHidden()) {
    if (cursorShown_ != 0) out += "\x1b[?25l";
    cursorShown_ = 0;
    return;
  }
  MoveTo(std::clamp(screen.cursorRow, 1, kScreenRows), std::clamp(screen.cursorCol, 1, kScreenCols), out);
  if (cursorShown_ != 1) out += "\x1b[?25h";
  cursorShown_ = 1;
}

void TerminalRenderer::Render(const ScreenMemory& screen, std::string& out) {
  if (TooSmall()) {
    if (!noticeShown_) RenderNotice(out);
    noticeShown_ = true;
    valid_ = false;
    return;
  }
  noticeShown_ = false;
  // Hide before drawing so a cursor that goes away does not wander over the changes.
  if (screen.CursorHidden() && cursorShown_ != 0) {
    out += "\x1b[?25l";
    cursorShown_ = 0;
  }
  if (!valid_) {
    // A reset pen first, so the clear paints a larger terminal's spare area in its own colours.
    out += "\x1b[0m\x1b[H\x1b[2J";
    pen_ = Pen{};
    penKnown_ = true;
    termRow_ = 1;
    termCol_ = 1;
    for (int row = 1; row <= kScreenRows; ++row) {
      MoveTo(row, 1, out);
      for (int col = 1; col <= kScreenCols; ++col) {
        const Cell cell = screen.At(row, col);
        PutCell(cell, out);
        shown_[static_cast<std::size_t>((row - 1) * kScreenCols + col - 1)] = cell;
      }
    }
    valid_ = true;
  } else {
    for (int row = 1; row <= kScreenRows; ++row) {
      Cell* shownRow = &shown_[static_cast<std::size_t>((row - 1) * kScreenCols)];
      const std::uint8_t* bytes = &screen.Bytes()[static_cast<std::size_t>(ScreenMemory::Offset(row, 1))];
      if (std::memcmp(shownRow, bytes, kScreenCols * 2) == 0) continue;
      int col = 1;
      while (col <= kScreenCols) {
        auto changed = [&](int c) {
          const Cell now{bytes[(c - 1) * 2], bytes[(c - 1) * 2 + 1]};
          return !(shownRow[c - 1] == now);
        };
        if (!changed(col)) {
          ++col;
          continue;
        }
        // A run of changes, taking in short stretches of unchanged cells between them.
        int end = col;
        for (int c = col + 1; c <= kScreenCols && c <= end + kMergeGap + 1; ++c) {
          if (changed(c)) end = c;
        }
        MoveTo(row, col, out);
        for (int c = col; c <= end; ++c) {
          const Cell cell{bytes[(c - 1) * 2], bytes[(c - 1) * 2 + 1]};
          PutCell(cell, out);
          shownRow[c - 1] = cell;
        }
        col = end + 1;
      }
    }
  }
  RenderCursor(screen, out);
}

}  // namespace kelvra::platform
