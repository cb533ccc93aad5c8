#include <algorithm>
#include <array>

#include "platform/little_endian.h"
#include "print/control_bytes.h"
#include "print/paper_feed.h"
#include "print/printed_stream.h"
#include "print/printer_driver.h"

namespace kelvra::print {
namespace {

// A bit image: 60 columns an inch, eight dots a column, 1/72 inch apart, the top dot the high
// bit, the first dot at the top of the line's cell.
constexpr double kImageColumn = kDecipointsPerInch / 60;
constexpr double kImageDot = kDecipointsPerInch / 72;

double CellOfPitch(double perInch) { return kDecipointsPerInch / perInch; }

void ResetPrinter(PaperFeed& paper) {
  paper.bold = paper.doubleStrike = paper.underline = false;
  paper.cell = kPrintedCellWidth;
}

// The image's columns drawn from the head; each row of dots is drawn as runs.
void DrawColumns(PaperFeed& paper, std::span<const std::uint8_t> columns) {
  paper.Settle();
  const double top = paper.baseline - kBaselineDrop;
  for (int bit = 0; bit < 8; ++bit) {
    const auto mask = static_cast<std::uint8_t>(0x80 >> bit);
    std::size_t i = 0;
    while (i < columns.size()) {
      if ((columns[i] & mask) == 0) {
        ++i;
        continue;
      }
      const std::size_t start = i;
      while (i < columns.size() && (columns[i] & mask) != 0) ++i;
      paper.AddDots(paper.x + static_cast<double>(start) * kImageColumn, top + bit * kImageDot,
                    static_cast<double>(i - start) * kImageColumn, kImageDot);
    }
  }
  paper.x += static_cast<double>(columns.size()) * kImageColumn;
}

}  // namespace

std::vector<PrintedPage> DotMatrixPages(std::span<const std::uint8_t> bytes, const DriverTables& driver) {
  std::array<std::vector<std::uint8_t>, kCodeCount> codes;
  // The bytes a code starts with: the text between codes is passed by at one look each.
  std::array<bool, 256> startsCode{};
  for (int i = 0; i < kCodeCount; ++i) {
    codes[static_cast<std::size_t>(i)] = driver.Code(i);
    if (!codes[static_cast<std::size_t>(i)].empty()) startsCode[codes[static_cast<std::size_t>(i)].front()] = true;
  }
  // The code whose bytes stand at the place, the longest when several do; -1 for none.
  const auto codeAt = [&](std::size_t at) {
    int found = -1;
    if (!startsCode[bytes[at]]) return found;
    std::size_t length = 0;
    for (int i = 0; i < kCodeCount; ++i) {
      const std::vector<std::uint8_t>& code = codes[static_cast<std::size_t>(i)];
      if (code.empty() || code.size() <= length || at + code.size() > bytes.size()) continue;
      if (std::equal(code.begin(), code.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at))) {
        found = i;
        length = code.size();
      }
    }
    return found;
  };

  PaperFeed paper;
  double spacing = kPrintedLineHeight;
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (const int code = codeAt(i); code >= 0) {
      i += codes[static_cast<std::size_t>(code)].size();
      switch ('A' + code) {
        case 'A':
          ResetPrinter(paper);
          spacing = kPrintedLineHeight;
          break;
        case 'C': paper.underline = true; break;
        case 'D': paper.underline = false; break;
        case 'E': paper.cell = CellOfPitch(12); break;
        case 'F': paper.cell = CellOfPitch(10); break;
        case 'G': paper.cell = CellOfPitch(17); break;
        case 'I': paper.bold = true; break;
        case 'J': paper.bold = false; break;
        case 'K': spacing = kPrintedLineHeight; break;
        case 'L': paper.doubleStrike = true; break;
        case 'M': paper.doubleStrike = false; break;
        case 'N': {
          // The data length, low byte first, then the columns.
          if (i + 2 > bytes.size()) return paper.TakePages();
          const std::size_t n = platform::LoadLe16(bytes, i);
          i += 2;
          const std::size_t taken = std::min(n, bytes.size() - i);
          DrawColumns(paper, bytes.subspan(i, taken));
          i += taken;
          break;
        }
        default: break;  // page length, and codes without a mark on paper
      }
      continue;
    }
    const std::uint8_t b = bytes[i++];
    if (b == kEscapeByte) {
      ++i;  // a command of the printer the driver does not name: its letter is passed over
    } else {
      paper.PlainByte(b, spacing);
    }
  }
  return paper.TakePages();
}

std::vector<PrintedPage> PrintedPagesOf(std::span<const std::uint8_t> bytes, const DriverTables& driver,
                                        char printerType) {
  if (IsLaserPrinter(printerType)) return PclPages(bytes);
  return DotMatrixPages(bytes, driver);
}

}  // namespace kelvra::print
