#include "ui/video.h"

#include <algorithm>

namespace kelvra::ui {

namespace {

// Writes count cells from (row, column) onwards in video memory order, so that a run past
// column 80 goes on at the start of the next row; nothing lands outside the page.
void WriteCells(platform::ScreenMemory& screen, int row, int column, std::uint8_t ch,
                std::uint8_t attr, int count) {
  auto& bytes = screen.Bytes();
  int at = platform::ScreenMemory::Offset(row, column);
  for (int i = 0; i < count; ++i, at += 2) {
    if (at < 0 || at + 1 >= platform::kScreenBytes) continue;
    bytes[static_cast<std::size_t>(at)] = ch;
    bytes[static_cast<std::size_t>(at + 1)] = attr;
  }
}

}  // namespace

void InitVideo(Toolkit& tk) {
  platform::VideoAdapter& adapter = tk.video;
  const std::uint8_t mode = adapter.GetMode();
  if (mode != 2 && mode != 3 && mode != 7) adapter.SetMode(3);
  adapter.SelectPage(0);
  VideoState& state = tk.videoState;
  state.VideoSegment = kColourVideoSegment;
  state.NoSnowWait = 1;
  if (adapter.QueryEga()) return;
  if (adapter.GetMode() == 7) {
    state.VideoSegment = kMonoVideoSegment;
  } else {
    state.NoSnowWait = 0;
  }
}

void SaveCursorShape(Toolkit& tk) {
  const platform::ScreenMemory& screen = tk.Screen();
  tk.videoState.savedCursorStart = screen.cursorStart;
  tk.videoState.savedCursorEnd = screen.cursorEnd;
}

void HideCursor(Toolkit& tk) {
  platform::ScreenMemory& screen = tk.Screen();
  screen.cursorStart = kCursorHiddenLine;
  screen.cursorEnd = 0;
}

void ShowCursor(Toolkit& tk) {
  platform::ScreenMemory& screen = tk.Screen();
  screen.cursorStart = tk.videoState.savedCursorStart;
  screen.cursorEnd = tk.videoState.savedCursorEnd;
}

CursorState GetCursor(Toolkit& tk) {
  const platform::ScreenMemory& screen = tk.Screen();
  return CursorState{screen.cursorRow, screen.cursorCol, screen.cursorStart, screen.cursorEnd};
}

void SetCursor(Toolkit& tk, int row, int column) {
  platform::ScreenMemory& screen = tk.Screen();
  screen.cursorRow = row;
  screen.cursorCol = column;
}

void RestoreCursor(Toolkit& tk, const CursorState& saved) {
  SetCursor(tk, saved.row, saved.column);
  platform::ScreenMemory& screen = tk.Screen();
  screen.cursorStart = saved.startLine;
  screen.cursorEnd = saved.endLine;
}

std::uint8_t ReadChar(Toolkit& tk, int row, int column) {
  SetCursor(tk, row, column);
  return tk.Screen().At(row, column).ch;
}

void PutChar(Toolkit& tk, int row, int column, std::uint8_t ch) {
  PutCharRepeat(tk, row, column, ch, 1);
}

void PutCharRepeat(Toolkit& tk, int row, int column, std::uint8_t ch, int count) {
  SetCursor(tk, row, column);
  WriteCells(tk.Screen(), row, column, ch, tk.CurrentAttr, count);
}

void PutString(Toolkit& tk, int row, int column, std::string_view text) {
  for (const char c : text) PutChar(tk, row, column++, static_cast<std::uint8_t>(c));
}

void ClearRect(Toolkit& tk, int top, int left, int bottom, int right) {
  // Clearing a window is a scroll with no lines kept; the BIOS keeps it within the screen.
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, platform::kScreenRows);
  right = std::min(right, platform::kScreenCols);
  platform::ScreenMemory& screen = tk.Screen();
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) screen.Set(row, column, ' ', tk.CurrentAttr);
  }
}

}  // namespace kelvra::ui
