// Key codes as the toolkit sees them: an ordinary key is its character code; an extended key
// (character 0) is 122 plus its scan code when that is at most 132, else the scan code itself.
#pragma once

#include <cstdint>

namespace kelvra::ui {

using KeyCode = std::uint16_t;

namespace key {
inline constexpr KeyCode kBackspace = 8;
inline constexpr KeyCode kTab = 9;
inline constexpr KeyCode kEnter = 13;
inline constexpr KeyCode kEsc = 27;
inline constexpr KeyCode kSpace = 32;
inline constexpr KeyCode kExtended133 = 133;
inline constexpr KeyCode kShiftTab = 137;
inline constexpr KeyCode kAltQ = 138;
inline constexpr KeyCode kAltR = 141;
inline constexpr KeyCode kAltT = 142;
inline constexpr KeyCode kAltA = 152;
inline constexpr KeyCode kAltS = 153;
inline constexpr KeyCode kAltD = 154;
inline constexpr KeyCode kAltF = 155;
inline constexpr KeyCode kAltK = 159;
inline constexpr KeyCode kAltX = 167;
inline constexpr KeyCode kF1 = 181;
inline constexpr KeyCode kF2 = 182;
inline constexpr KeyCode kF3 = 183;
inline constexpr KeyCode kF4 = 184;
inline constexpr KeyCode kF5 = 185;
inline constexpr KeyCode kF6 = 186;
inline constexpr KeyCode kF7 = 187;
inline constexpr KeyCode kF8 = 188;
inline constexpr KeyCode kF9 = 189;
inline constexpr KeyCode kF10 = 190;
inline constexpr KeyCode kHome = 193;
inline constexpr KeyCode kUp = 194;
inline constexpr KeyCode kPgUp = 195;
inline constexpr KeyCode kLeft = 197;
inline constexpr KeyCode kRight = 199;
inline constexpr KeyCode kEnd = 201;
inline constexpr KeyCode kDown = 202;
inline constexpr KeyCode kPgDn = 203;
inline constexpr KeyCode kIns = 204;
inline constexpr KeyCode kDel = 205;
inline constexpr KeyCode kAltF1 = 226;
inline constexpr KeyCode kCtrlEnd = 239;
inline constexpr KeyCode kAlt1 = 242;

// Fn for n = 1..10.
constexpr KeyCode FunctionKey(int n) { return static_cast<KeyCode>(kF1 + n - 1); }
// The function key number 1..10 of a code, or 0 when it is not F1..F10.
constexpr int FunctionKeyNumber(KeyCode code) {
  return code >= kF1 && code <= kF10 ? code - kF1 + 1 : 0;
}
}  // namespace key

}  // namespace kelvra::ui
