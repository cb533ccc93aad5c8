// A laser overlay follows the column and line offsets that move the values over it.
#include "print/overlay_shift.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvra::print {
namespace {

std::string Shifted(const std::string& overlay, int columns, int lines) {
  const std::vector<std::uint8_t> bytes(overlay.begin(), overlay.end());
  const std::vector<std::uint8_t> out = ShiftOverlay(bytes, columns, lines);
  return {out.begin(), out.end()};
}

TEST(OverlayShift, PositionsMoveWithTheOffsetsAndRowsAboveThePageGo) {
  const std::string overlay = "\x1b&f0S\x1b&a0R\x1b&a4CTitle\x1b&a3R\x1b&a1C1 Wages\x1b&f1S";
  const struct {
    int columns, lines;
    std::string want;
  } cases[] = {
      {0, 0, overlay},
      {2, 0, "\x1b&f0S\x1b&a0R\x1b&a6CTitle\x1b&a3R\x1b&a3C1 Wages\x1b&f1S"},
      // A negative offset never moves text left of the first column.
      {-3, 0, "\x1b&f0S\x1b&a0R\x1b&a1CTitle\x1b&a3R\x1b&a0C1 Wages\x1b&f1S"},
      // Blank lines added at the top move the text down; lines left out move it up, and the
      // text of a line left out goes with it.
      {0, -2, "\x1b&f0S\x1b&a2R\x1b&a4CTitle\x1b&a5R\x1b&a1C1 Wages\x1b&f1S"},
      {0, 1, "\x1b&f0S\x1b&a2R\x1b&a1C1 Wages\x1b&f1S"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shifted(overlay, c.columns, c.lines), c.want) << c.columns << " " << c.lines;
  }
  // Relative moves and other sequences pass as they are.
  EXPECT_EQ(Shifted("\x1b&a+60V\x1b(s1Bx", 5, 1), "\x1b&a+60V\x1b(s1Bx");
}

}  // namespace
}  // namespace kelvra::print
