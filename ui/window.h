// Pop-up windows: saving and restoring the screen behind them, and the double-line box.
#pragma once

#include <cstdint>
#include <span>

#include "ui/toolkit.h"

namespace kelvra::ui {

// Copy the cells (character and attribute) of the rectangle, row by row, into or out of the
// buffer, straight from video memory. Callers pass the toolkit's ScreenSaveBuffer and
// rectangles within rows 3..22. On a plain colour graphics adapter the display is switched
// off during the copy, starting in a vertical retrace, so that the copy makes no snow.
void SaveRect(Toolkit& tk, int top, int left, int bottom, int right,
              std::span<std::uint8_t> buffer);
void RestoreRect(Toolkit& tk, int top, int left, int bottom, int right,
                 std::span<const std::uint8_t> buffer);

// The rectangle cleared in AttrMenu inside a double-line frame in AttrFrame.
void DrawBox(Toolkit& tk, int top, int left, int bottom, int right);

}  // namespace kelvra::ui
