// The paper under a printer's head while its bytes arrive: the pages printed so far, the
// head's place and the style of the characters it prints. The readers of the printer
// languages move it; it knows nothing of their codes.
#pragma once

#include <cstdint>
#include <vector>

#include "print/printed_page.h"

namespace kelvra::print {

class PaperFeed {
 public:
  // The baseline of the first line of a fresh sheet.
  explicit PaperFeed(double topBaseline = kBaselineDrop) : baseline(topBaseline), top_(topBaseline) {}

  // A character at the head, which moves on one cell. A blank leaves no mark unless it is
  // underlined.
  void Print(std::uint8_t code);
  void CarriageReturn() { x = 0; }
  // Back one cell (not past the left edge); on to the next tab stop, every eight cells.
  void Backspace();
  void Tab();
  // Down by the spacing. A line that runs off the sheet goes on the next one, as continuous
  // paper and a page printer's automatic eject both do; the next sheet starts when something
  // is printed there, so a form feed right after a sheet's last line starts one sheet only.
  void LineFeed(double spacing);
  void FormFeed();
  // The first line of the sheet, with a new top (the printer's top margin changed).
  void ToTop(double topBaseline);
  // Dots at their place on the sheet under the head (nothing past its edges).
  void AddDots(double left, double top, double width, double height);
  // Takes the head onto the next sheet when line feeds ran it off the one it was on: before
  // something is placed by the head's position.
  void Settle();

  // Whether the sheet under the head holds anything yet.
  bool SheetBegun() const { return !pages_.empty() && !pages_.back().Empty(); }

  // A byte that is not part of a command: carriage return, line feed (by the spacing), form
  // feed, backspace and tab move the head; other control bytes and DEL print nothing; every
  // other byte is a character.
  void PlainByte(std::uint8_t b, double lineSpacing);

  // The pages printed: a sheet left empty after the last form feed is no page.
  std::vector<PrintedPage> TakePages();

  double x = 0;
  double baseline;
  double cell = kPrintedCellWidth;
  bool bold = false;
  bool doubleStrike = false;
  bool underline = false;

 private:
  PrintedPage& Sheet();

  double top_;
  std::vector<PrintedPage> pages_;
  bool fed_ = false;  // a form feed started the sheet under the head
};

}  // namespace kelvra::print
