#include "print/overlay_shift.h"

#include <algorithm>
#include <optional>
#include <string>

#include "print/control_bytes.h"

namespace kelvra::print {

namespace {


// An absolute cursor position at `at`: ESC & a, digits, 'R' or 'C'.
struct Position {
  std::size_t length = 0;  // bytes of the whole sequence
  long value = 0;
  std::uint8_t axis = 0;   // 'R' or 'C'
};

std::optional<Position> PositionAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at + 4 > bytes.size() || bytes[at] != kEscapeByte || bytes[at + 1] != '&' || bytes[at + 2] != 'a') {
    return std::nullopt;
  }
  std::size_t i = at + 3;
  long value = 0;
  const std::size_t firstDigit = i;
  while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && i - firstDigit < 6) {
    value = value * 10 + (bytes[i] - '0');
    ++i;
  }
  if (i == firstDigit || i >= bytes.size() || (bytes[i] != 'R' && bytes[i] != 'C')) return std::nullopt;
  return Position{i + 1 - at, value, bytes[i]};
}

void Append(std::vector<std::uint8_t>& out, char axis, long value) {
  out.push_back(kEscapeByte);
  out.push_back('&');
  out.push_back('a');
  for (const char c : std::to_string(value)) out.push_back(static_cast<std::uint8_t>(c));
  out.push_back(static_cast<std::uint8_t>(axis));
}

}  // namespace

std::vector<std::uint8_t> ShiftOverlay(std::span<const std::uint8_t> overlay, int columns, int lines) {
  if (columns == 0 && lines == 0) return {overlay.begin(), overlay.end()};
  std::vector<std::uint8_t> out;
  out.reserve(overlay.size());
  bool leftOut = false;  // the text of a row above the page's top
  for (std::size_t i = 0; i < overlay.size();) {
    if (const auto p = PositionAt(overlay, i)) {
      i += p->length;
      if (p->axis == 'R') {
        const long row = p->value - lines;
        leftOut = row < 0;
        if (!leftOut) Append(out, 'R', row);
      } else if (!leftOut) {
        Append(out, 'C', std::max(0L, p->value + columns));
      }
      continue;
    }
    // Another escape sequence (the cursor pushed or popped) ends a row's text.
    if (overlay[i] == kEscapeByte) leftOut = false;
    if (!leftOut) out.push_back(overlay[i]);
    ++i;
  }
  return out;
}

}  // namespace kelvra::print
