// The bytes of the print file format that the print compiler writes.
#pragma once

#include <cstdint>

namespace kelvra::printc::bytes {

inline constexpr std::uint8_t kSectionMark = '/';  // '/', '/', mode starts a section
inline constexpr std::uint8_t kEndLine = 221;
inline constexpr std::uint8_t kTab = 223;           // column (1-based)
inline constexpr std::uint8_t kValue = 225;         // field
inline constexpr std::uint8_t kCheck = 226;         // field, ignored byte, character
inline constexpr std::uint8_t kKeyword = 227;       // text, '*'
inline constexpr std::uint8_t kPageStart = 228;     // page character
inline constexpr std::uint8_t kPageEnd = 240;
inline constexpr std::uint8_t kRepeat = 242;        // character, count (count + 1 copies)
inline constexpr std::uint8_t kSuppressibleValue = 243;
inline constexpr std::uint8_t kDocument = 244;      // name, '*'
inline constexpr std::uint8_t kValueEfile = 246;
inline constexpr std::uint8_t kValuePaper = 247;
inline constexpr std::uint8_t kKeywordEfile = 248;
inline constexpr std::uint8_t kKeywordPaper = 249;
inline constexpr std::uint8_t kCheckEfile = 250;
inline constexpr std::uint8_t kCheckPaper = 251;
inline constexpr std::uint8_t kKeywordEnd = '*';

}  // namespace kelvra::printc::bytes
