// Makes the PC text screen visible in a real terminal: turns the difference between the
// screen last shown and the new one into terminal bytes. It does no I/O; the console writes
// what it produces.
//
// Colours: the PC attribute byte has the foreground in bits 0..2 and the background in bits
// 4..6, with blue in bit 0 and red in bit 2; ANSI colour numbers have red in bit 0 and blue in
// bit 2, so the two bits are swapped. Bit 3 is a bright foreground (SGR 90..97). Bit 7 blinks
// (SGR 5) when blink is on, as on a PC after start-up; with blink off it gives a bright
// background (SGR 100..107), as a VGA does with blinking disabled.
//
// Monochrome: the meanings of the monochrome display adapter, in the terminal's own colours:
// black on black (0x00, 0x08) is a blank, foreground 1 on black underlines, grey background
// with black foreground (0x70) is reverse video, bit 3 is bold, bit 7 blinks when blink is on.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/screen_memory.h"

namespace kelvra::platform {

struct DisplayOptions {
  bool monochrome = false;
  bool blink = true;  // attribute bit 7 blinks; when false it brightens the background
};

// The notice shown instead of the screen on a terminal smaller than 80x25.
std::string TooSmallNotice(int cols, int rows);

class TerminalRenderer {
 public:
  explicit TerminalRenderer(DisplayOptions options = {});

  // The terminal's size in cells; 0 means unknown and is taken as large enough. A change of
  // size repaints everything.
  void SetTerminalSize(int rows, int cols);
  bool TooSmall() const;

  // Forget what the terminal shows: the next Render repaints everything.
  void Invalidate();

  // Appends to out the bytes that bring the terminal from what it shows to this screen.
  void Render(const ScreenMemory& screen, std::string& out);

  const DisplayOptions& options() const { return options_; }

 private:
  // What the terminal draws a cell with, as SGR state.
  struct Pen {
    std::uint8_t fg = 0;  // SGR colour number, 0 for the terminal's default
    std::uint8_t bg = 0;
    bool bold = false;
    bool underline = false;
    bool reverse = false;
    bool blink = false;
    bool hidden = false;  // drawn as a blank
    friend bool operator==(const Pen&, const Pen&) = default;
  };

  Pen PenOf(std::uint8_t attr) const;
  void SetPen(const Pen& pen, std::string& out);
  void MoveTo(int row, int col, std::string& out);
  void PutCell(Cell cell, std::string& out);
  void RenderNotice(std::string& out);
  void RenderCursor(const ScreenMemory& screen, std::string& out);

  DisplayOptions options_;
  std::array<Pen, 256> pens_{};
  std::array<Cell, kScreenRows * kScreenCols> shown_{};
  bool valid_ = false;        // shown_ is what the terminal shows
  bool noticeShown_ = false;  // the too-small notice is on the terminal
  int rows_ = 0;
  int cols_ = 0;
  Pen pen_;
  bool penKnown_ = false;
  int cursorShown_ = -1;  // -1 unknown, 0 hidden, 1 shown
  int termRow_ = 0;       // where the terminal's cursor is; 0 when unknown
  int termCol_ = 0;
};

}  // namespace kelvra::platform
