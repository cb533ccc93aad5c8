// The records of the form copies in a return: one FormCopy per copy, kept in the 101 slots of
// the copy table (slot 0 always the main form). The layout is the one saved in return files,
// 38 bytes a copy, so a slot is encoded and decoded byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kelvra::core {

inline constexpr std::size_t kFormCopyBytes = 38;
inline constexpr std::size_t kParentLineBytes = 4;  // at most 3 characters and a NUL
inline constexpr std::size_t kDescriptionBytes = 20;
inline constexpr std::size_t kCopySlots = 101;  // indexes 0..100
inline constexpr int kLastCopySlot = 100;
// A copy that has never been parked in the temporary work file.
inline constexpr std::int32_t kNeverParked = -1;
// The deepest level that can still receive copies is one less than this.
inline constexpr std::uint8_t kDeepestParentLevel = 9;

struct FormCopy {
  std::uint8_t CopyType = 0;       // FormType; 0 marks a free slot
  std::uint8_t Ordinal = 0;        // 1-based place among the copies of its type, in chain order
  std::uint8_t ParentType = 0;     // type of the copy it is attached to; 0 for the main form
  std::uint8_t ParentOrdinal = 0;  // Ordinal of that copy; 0 for the main form
  std::uint8_t ParentField = 0;    // the parent's field it hangs from
  std::uint8_t ParentField2 = 0;   // a second parent field tied to it
  std::array<char, kParentLineBytes> ParentLine{};  // label of ParentField, NUL-ended
  std::uint8_t NextCopy = 0;       // next copy of the same type; the tail points to itself
  std::uint8_t Level = 0;          // depth in the tree: 0 for the main form
  std::array<char, kDescriptionBytes> Description{};  // blank-filled, no NUL
  std::array<std::uint8_t, 2> Spare{};                // unused; kept as loaded
  std::int32_t SpillPos = kNeverParked;  // where the parked line data is in the work file

  bool InUse() const { return CopyType != 0; }
  // The label as text, up to its NUL.
  std::string_view ParentLineText() const;
  // Keeps at most 3 characters of the label; the rest of the field is NULs.
  void SetParentLine(std::string_view label);
  void BlankDescription() { Description.fill(' '); }

  friend bool operator==(const FormCopy&, const FormCopy&) = default;
};

using CopyTable = std::array<FormCopy, kCopySlots>;

// Slot 0 of a new return: the main form, copy 1, hanging from nothing, "   " as its line.
FormCopy MainFormCopy(std::uint8_t mainType);

// The 38 bytes of a slot: the fields in order, SpillPos little-endian signed 32-bit.
std::array<std::uint8_t, kFormCopyBytes> EncodeFormCopy(const FormCopy& copy);
FormCopy DecodeFormCopy(std::span<const std::uint8_t, kFormCopyBytes> bytes);

}  // namespace kelvra::core
