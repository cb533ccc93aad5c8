// Word codes: screen, help and print texts store frequent words as one byte (127..174) or
// as the escape byte 175 followed by the code (which reaches codes 1..44 too).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvra::ui {

inline constexpr std::uint8_t kFirstWordCode = 127;
inline constexpr std::uint8_t kLastWordCode = 174;
inline constexpr std::uint8_t kWordEscape = 175;

// True for a byte that is a word code by itself or the escape; every other byte of a coded
// text (below 127, 176 and above) is an ordinary character.
constexpr bool StartsWordCode(std::uint8_t b) { return b >= kFirstWordCode && b <= kWordEscape; }

// The text a code stands for: the table's word for 1..44 and 127..174, else the single
// character of that code (and nothing for 0).
std::string ExpandWord(std::uint8_t code);

// A whole coded text with every word code expanded. An escape at the very end stands for
// code 0, so it adds nothing.
std::string ExpandWordCodes(std::string_view text);

}  // namespace kelvra::ui
