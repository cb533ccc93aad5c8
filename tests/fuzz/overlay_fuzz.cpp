// Arbitrary bytes as a laser overlay, moved by offsets the input chooses: the PCL positions
// are rewritten, every other byte passes, and nothing reads outside the overlay.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "print/overlay_shift.h"
#include "tests/fuzz/fuzz_drive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvra;
  if (size < 2) return 0;
  // The print options take offsets of -99..99 columns and lines.
  const int columns = static_cast<std::int8_t>(data[0]) % 100;
  const int lines = static_cast<std::int8_t>(data[1]) % 100;
  const std::span<const std::uint8_t> overlay(data + 2, size - 2);
  const std::vector<std::uint8_t> moved = print::ShiftOverlay(overlay, columns, lines);
  // Unmoved, the overlay passes as it is.
  if (columns == 0 && lines == 0) fuzz::Require(std::equal(moved.begin(), moved.end(), overlay.begin(), overlay.end()));
  return 0;
}
