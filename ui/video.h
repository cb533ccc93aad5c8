// Display start-up, the cursor, and character output at 1-based (row, column) positions. All
// writes use the toolkit's CurrentAttr. Output is not clipped: a text running past column 80
// continues on the next row, as it does in video memory.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/toolkit.h"

namespace kelvra::ui {

struct CursorState {
  int row = 1;
  int column = 1;
  std::uint8_t startLine = 6;
  std::uint8_t endLine = 7;
  bool Hidden() const { return (startLine & kCursorHiddenLine) != 0; }
};

// Text mode 3 unless the display is already in 2, 3 or 7; page 0; the adapter's video
// segment and whether copies must avoid snow.
void InitVideo(Toolkit& tk);

void SaveCursorShape(Toolkit& tk);
void HideCursor(Toolkit& tk);
void ShowCursor(Toolkit& tk);
CursorState GetCursor(Toolkit& tk);
void SetCursor(Toolkit& tk, int row, int column);
// Puts a cursor saved with GetCursor back, position and shape: a cursor that was hidden
// stays hidden, a visible one shows again as it was.
void RestoreCursor(Toolkit& tk, const CursorState& saved);

std::uint8_t ReadChar(Toolkit& tk, int row, int column);
void PutChar(Toolkit& tk, int row, int column, std::uint8_t ch);
void PutCharRepeat(Toolkit& tk, int row, int column, std::uint8_t ch, int count);
void PutString(Toolkit& tk, int row, int column, std::string_view text);
// Every cell of the rectangle becomes a blank in CurrentAttr.
void ClearRect(Toolkit& tk, int top, int left, int bottom, int right);

}  // namespace kelvra::ui
