// Fixed per-form-type tables built into the program and shared with the data compiler:
// the size of each form type's line data, the order in which form types are listed, and
// which form types bind their fields by the generic layout rule.
#pragma once

#include <array>
#include <cstdint>

namespace kelvra::core {

// FormType 0 is the pseudo form of the menu screens; 1..76 are the real forms.
inline constexpr int kFormTypeCount = 77;
inline constexpr std::uint8_t kLastFormType = 76;

// Bytes of line data of one copy, by FormType (type 0 has none).
inline constexpr std::array<std::uint16_t, kFormTypeCount> DataSize = {
    0,                                         // 0: menu screens
    1448, 1448, 402,  994,  430,  658,  500,   // 1..7
    624,  624,  568,  628,  412,  98,   184,   // 8..14
    338,  114,  392,  300,  132,  76,   244,   // 15..21
    316,  344,  1572, 774,  750,  650,  318,   // 22..28
    176,  172,  250,  1130, 48,   64,   134,   // 29..35
    100,  186,  994,  300,  98,   1662, 796,   // 36..42
    414,  302,  244,  202,  154,  118,  1,     // 43..49
    26,   22,   54,   80,   214,  50,   38,    // 50..56
    42,   244,  54,   510,  252,  40,   32,    // 57..63
    162,  172,  1714, 574,  2556, 70,   1974,  // 64..70
    2296, 438,  56,   54,   306,  1448,        // 71..76
};

// The order in which all form types are offered and listed; every FormType 1..76 once,
// ended by 255.
inline constexpr std::uint8_t kEndOfFormList = 255;
inline constexpr std::array<std::uint8_t, 77> FormListOrder = {
    1,  2,  76, 37, 66, 38, 39, 40, 3,  4,  6,  7,  10, 11, 58, 12, 64, 46, 13, 14,
    67, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 59, 25, 26, 27, 28, 52, 53, 54, 29,
    30, 31, 32, 5,  33, 34, 35, 36, 61, 43, 45, 44, 73, 74, 57, 48, 63, 56, 62, 47,
    65, 49, 50, 51, 55, 69, 72, 60, 42, 71, 70, 8,  9,  75, 68, 41, kEndOfFormList,
};

// True for the form types whose fields are laid out by the generic rule (fields in order,
// text fields length + 1 bytes, one-character fields 1, integers 2 and other numbers 4,
// numbers at even offsets); the others have a set-up routine of their own.
inline constexpr std::array<bool, kFormTypeCount> GenericLayout = [] {
  std::array<bool, kFormTypeCount> generic{};
  for (const int t : {3,  6,  12, 13, 14, 16, 18, 19, 20, 21, 22, 28, 30, 31, 34,
                      35, 36, 37, 39, 40, 43, 44, 45, 46, 47, 48, 52, 53, 54, 55,
                      56, 57, 58, 59, 61, 62, 63, 64, 68, 69, 73, 74, 75}) {
    generic[static_cast<std::size_t>(t)] = true;
  }
  return generic;
}();

}  // namespace kelvra::core
