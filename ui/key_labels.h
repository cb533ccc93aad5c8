// The six-character labels a function key can show on the key bar. A screen names a label
// by its index in KeyAssignment; index 0 is blank and leaves the key inactive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvra::ui {

inline constexpr std::size_t kKeyLabelCount = 30;
inline constexpr std::size_t kKeyLabelWidth = 6;

namespace label {
inline constexpr std::uint16_t kBlank = 0;
inline constexpr std::uint16_t kHelp = 1;
inline constexpr std::uint16_t kGo = 2;
inline constexpr std::uint16_t kChgDir = 3;
inline constexpr std::uint16_t kReturn = 4;
inline constexpr std::uint16_t kSave = 5;
inline constexpr std::uint16_t kForms = 6;
inline constexpr std::uint16_t kSupp = 7;
inline constexpr std::uint16_t kRecalc = 8;
inline constexpr std::uint16_t kMenu = 9;
inline constexpr std::uint16_t kOvride = 10;
inline constexpr std::uint16_t kYes = 11;
inline constexpr std::uint16_t kNo = 12;
inline constexpr std::uint16_t kAll = 13;
inline constexpr std::uint16_t kClearMemory = 14;
inline constexpr std::uint16_t kDefaults = 15;
inline constexpr std::uint16_t kBlank16 = 16;
inline constexpr std::uint16_t kMemoryMinus = 17;
inline constexpr std::uint16_t kRecallMemory = 18;
inline constexpr std::uint16_t kSaveReturn = 19;
inline constexpr std::uint16_t kNoSave = 20;
inline constexpr std::uint16_t kPrint = 21;
inline constexpr std::uint16_t kPrime = 22;
inline constexpr std::uint16_t kView = 23;
inline constexpr std::uint16_t kPrint24 = 24;
inline constexpr std::uint16_t kSave25 = 25;
inline constexpr std::uint16_t kDeleteLine = 26;
inline constexpr std::uint16_t kInsertLine = 27;
inline constexpr std::uint16_t kCodes = 28;
inline constexpr std::uint16_t kLetters = 29;
}  // namespace label

// The label of an index; an index outside the table shows blank.
std::string_view KeyLabel(std::size_t index);

}  // namespace kelvra::ui
