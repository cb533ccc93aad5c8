// The bytes of the print file format that the print compiler writes, by the names the
// compiler uses; the command numbers are the interpreter's own.
#pragma once

#include <cstdint>

#include "print/print_command_bytes.h"

namespace kelvra::printc::bytes {

inline constexpr std::uint8_t kSectionMark = '/';  // '/', '/', mode starts a section
inline constexpr std::uint8_t kEndLine = print::kEndLine;
inline constexpr std::uint8_t kTab = print::kTab;              // column (1-based)
inline constexpr std::uint8_t kValue = print::kFieldValue;     // field
inline constexpr std::uint8_t kCheck = print::kCheckMark;      // field, ignored byte, character
inline constexpr std::uint8_t kKeyword = print::kKeyword;      // text, '*'
inline constexpr std::uint8_t kPageStart = print::kPageStart;  // page character
inline constexpr std::uint8_t kPageEnd = print::kPageEnd;
inline constexpr std::uint8_t kRepeat = print::kRepeat;  // character, count (count + 1 copies)
inline constexpr std::uint8_t kSuppressibleValue = print::kSuppressibleValue;
inline constexpr std::uint8_t kDocument = print::kMarker;  // name, '*'
inline constexpr std::uint8_t kValueEfile = print::kElectronicValue;
inline constexpr std::uint8_t kValuePaper = print::kPaperValue;
inline constexpr std::uint8_t kKeywordEfile = print::kElectronicKeyword;
inline constexpr std::uint8_t kKeywordPaper = print::kPaperKeyword;
inline constexpr std::uint8_t kCheckEfile = print::kElectronicCheckMark;
inline constexpr std::uint8_t kCheckPaper = print::kPaperCheckMark;
inline constexpr std::uint8_t kKeywordEnd = '*';
inline constexpr std::uint8_t kImage = print::kImage;          // slot
inline constexpr std::uint8_t kDoubleStrike = print::kCodeL;   // code L

}  // namespace kelvra::printc::bytes
