// A printed page as the paper shows it: the characters at their places, in their weight and
// underlining, and the dots of the bit images. Places are in decipoints (1/720 inch) from the
// top left corner of the printable area of a US Letter sheet; a character stands at the left
// edge of its cell, on its baseline. The pages are read back from the bytes a print run sends
// the printer, so they are what that printer would put on paper.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvra::print {

inline constexpr double kDecipointsPerInch = 720;
// The sheet is 8.5 by 11 inches; the printable area starts two cells of 10 characters an inch
// from the left edge, so an 80-column line stands on the sheet with room to its right.
inline constexpr double kSheetWidth = 8.5 * kDecipointsPerInch;
inline constexpr double kSheetHeight = 11 * kDecipointsPerInch;
inline constexpr double kLeftMargin = 0.2 * kDecipointsPerInch;
// A line at 6 lines an inch, and the baseline of a line below the top of its cell.
inline constexpr double kPrintedLineHeight = kDecipointsPerInch / 6;
inline constexpr double kBaselineDrop = 0.75 * kPrintedLineHeight;
// A cell at 10 characters an inch.
inline constexpr double kPrintedCellWidth = kDecipointsPerInch / 10;

struct PrintedChar {
  double x = 0;         // left edge of the cell
  double baseline = 0;  // from the top of the sheet
  double width = kPrintedCellWidth;
  std::uint8_t code = ' ';  // code page 437
  bool bold = false;        // emphasized, double-struck or a heavier stroke
  bool underline = false;
};

// A rectangle of dots filled by a bit image: its top left corner, width and height.
struct PrintedDots {
  double x = 0, top = 0, width = 0, height = 0;
};

struct PrintedPage {
  std::vector<PrintedChar> chars;  // in the order printed; blanks only when underlined
  std::vector<PrintedDots> dots;
  bool Empty() const { return chars.empty() && dots.empty(); }
};

// The page as lines of cells at 10 characters an inch and 6 lines an inch, as a list file
// holds it: each character in the cell its place falls in, blanks where nothing printed,
// no trailing blanks, no empty lines at the end. Characters struck over one another leave the
// last one printed.
std::vector<std::string> CellLines(const PrintedPage& page);

}  // namespace kelvra::print
