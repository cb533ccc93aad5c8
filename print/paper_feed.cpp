#include "print/paper_feed.h"

#include <cmath>

namespace kelvra::print {

PrintedPage& PaperFeed::Sheet() {
  if (pages_.empty()) pages_.emplace_back();
  return pages_.back();
}

void PaperFeed::Settle() {
  while (baseline > kSheetHeight) {
    const double below = baseline - kSheetHeight;
    FormFeed();
    baseline = below;
  }
}

void PaperFeed::Print(std::uint8_t code) {
  // Past the right edge of the sheet nothing is printed, as with a printer that does not wrap.
  if ((code != ' ' || underline) && x < kSheetWidth) {
    Settle();
    Sheet().chars.push_back(PrintedChar{x, baseline, cell, code, bold || doubleStrike, underline});
  }
  x += cell;
}

void PaperFeed::PlainByte(std::uint8_t b, double lineSpacing) {
  switch (b) {
    case '\r': CarriageReturn(); break;
    case '\n': LineFeed(lineSpacing); break;
    case '\f': FormFeed(); break;
    case '\b': Backspace(); break;
    case '\t': Tab(); break;
    default:
      if (b >= ' ' && b != 127) Print(b);
      break;
  }
}

void PaperFeed::Backspace() { x = x > cell ? x - cell : 0; }

void PaperFeed::Tab() {
  const double stop = 8 * cell;
  x = (std::floor(x / stop + 0.01) + 1) * stop;
}

void PaperFeed::LineFeed(double spacing) { baseline += spacing; }

void PaperFeed::FormFeed() {
  Sheet();
  pages_.emplace_back();
  fed_ = true;
  x = 0;
  baseline = top_;
}

void PaperFeed::ToTop(double topBaseline) {
  top_ = topBaseline;
  baseline = topBaseline;
}

void PaperFeed::AddDots(double left, double top, double width, double height) {
  if (left >= kSheetWidth || top >= kSheetHeight) return;
  Sheet().dots.push_back(PrintedDots{left, top, width, height});
}

std::vector<PrintedPage> PaperFeed::TakePages() {
  if (fed_ && !pages_.empty() && pages_.back().Empty()) pages_.pop_back();
  fed_ = false;
  return std::move(pages_);
}

}  // namespace kelvra::print
