// The text screen as the logic sees it: 80x25 cells of (character, attribute) bytes laid out
// exactly like PC video memory, plus the cursor position and shape. Every write of the ui
// layer lands here; a renderer shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kelvra::platform {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
inline constexpr int kScreenBytes = kScreenRows * kScreenCols * 2;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class ScreenMemory {
 public:
  ScreenMemory();

  // Byte offset of a 1-based (row, column) cell, as in video memory.
  static constexpr int Offset(int row, int col) { return (row - 1) * 160 + (col - 1) * 2; }
  static constexpr bool InScreen(int row, int col) {
    return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
  }

  // Cells outside the screen read as a blank and ignore writes (video memory beyond the
  // page is not ours to corrupt).
  Cell At(int row, int col) const;
  void Set(int row, int col, std::uint8_t ch, std::uint8_t attr);

  std::array<std::uint8_t, kScreenBytes>& Bytes() { return bytes_; }
  const std::array<std::uint8_t, kScreenBytes>& Bytes() const { return bytes_; }

  // Cursor: 1-based position; shape as the BIOS start and end scan lines. A start line with
  // bit 5 set (0x20) hides the cursor.
  int cursorRow = 1;
  int cursorCol = 1;
  std::uint8_t cursorStart = 6;
  std::uint8_t cursorEnd = 7;
  bool CursorHidden() const { return (cursorStart & 0x20) != 0; }

  // One row as UTF-8 text (code page 437 mapped to Unicode), trailing blanks kept.
  std::string RowText(int row) const;
  // The row's bytes as stored (code page 437), for tests that compare raw characters.
  std::string RowBytes(int row) const;

 private:
  std::array<std::uint8_t, kScreenBytes> bytes_{};
};

}  // namespace kelvra::platform
