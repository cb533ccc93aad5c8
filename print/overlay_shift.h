// A laser overlay moved with the values it lies under: the column offset moves a Laser run's
// values right or left, and in a Data Only section the line offset moves them up (lines left
// out at the page's top) or down (blank lines added there). The overlay's text follows by its
// absolute PCL positions, ESC & a n R (row) and ESC & a n C (column); other bytes pass as
// they are. Text whose row moves above the page's top is left out, as the values of the
// lines left out are.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kelvra::print {

std::vector<std::uint8_t> ShiftOverlay(std::span<const std::uint8_t> overlay, int columns, int lines);

}  // namespace kelvra::print
