#include "tools/printc/laser_overlay.h"

#include <algorithm>

namespace kelvra::printc {

namespace {

constexpr char kEscape = '\x1b';

// A Laser run prints source column c (1-based) at printer column c - 3 (the tab rule with no
// column offset); the first two columns fall on column 0.
constexpr int kLaserColumnShift = 2;

}  // namespace

void LaserOverlay::AddText(int line, int cell, const std::string& text) {
  body_ += kEscape;
  body_ += "&a" + std::to_string(line) + "R";
  body_ += kEscape;
  body_ += "&a" + std::to_string(std::max(0, cell - kLaserColumnShift)) + "C";
  body_ += text;
}

std::string LaserOverlay::Bytes() const {
  std::string out;
  out += kEscape;
  out += "&f0S";
  out += body_;
  out += kEscape;
  out += "&f1S";
  return out;
}

}  // namespace kelvra::printc
