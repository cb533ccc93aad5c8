// The loaded printer driver: fifteen control codes A..O in one byte pool and up to 43 bit
// images as lists in one shared value table, filled from the lines of a ".DRV" text file.
//
// A code line starts with its letter; after the first '=' blanks and an opening double quote
// are skipped and the bytes up to the next double quote (or the line's end) are the code.
// An image line starts with its image character; after the '=' comes a list of decimal
// values, each followed by a comma. In a list a value v >= 0 is one data byte and a negative
// value -n followed by v stands for n copies of v. A line without '=' defines nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvra::print {

inline constexpr int kCodeCount = 15;        // A..O
inline constexpr int kImageSlotCount = 44;   // slot 0 and images 1..43
inline constexpr std::size_t kCodePoolSize = 204;
inline constexpr std::size_t kCodeRoom = 5;  // every code has room for five bytes
inline constexpr std::int16_t kImageEnd = 9999;
// The value table holds every value of the largest driver supplied, with room to spare.
inline constexpr std::size_t kImageValueCapacity = 4096;

// The slot an image character selects, or 0 for any other character.
int ImageSlotOf(char c);
// The image character of slot 1..43, or 0.
char ImageCharOf(int slot);

class DriverTables {
 public:
  DriverTables() { Reset(); }

  // Empties the code pool and the value table; every slot points at the empty image.
  void Reset();
  // Parses one line of a driver file (without its line end).
  void ParseLine(std::string_view line);
  // Parses a whole driver file: lines end at LF, and a CR before it is dropped.
  void ParseText(std::string_view text);

  // The bytes of code 0..14 up to its zero end mark; empty for another index.
  std::vector<std::uint8_t> Code(int index) const;
  // Rewrites codes A..K from the start of the pool, five bytes each and a zero end mark; a
  // zero entry ends a code early.
  void SetManualCodes(const std::array<std::array<std::uint8_t, kCodeRoom>, 11>& codes);
  // The first five bytes of codes A..K as the control-code screen shows them (zero-filled).
  std::array<std::array<std::uint8_t, kCodeRoom>, 11> FirstFiveBytes() const;

  // The number of data bytes of image slot 0..43 after expansion; 0 for another slot.
  std::size_t ImageLength(int slot) const;
  // Calls emit(byte) for each expanded data byte of the slot, in order.
  template <typename Emit>
  void ForEachImageByte(int slot, Emit&& emit) const;
  std::vector<std::uint8_t> ImageBytes(int slot) const;

 private:
  void ParseCode(int index, std::string_view value);
  void ParseImage(int slot, std::string_view value);
  bool ValidSlot(int slot) const { return slot >= 0 && slot < kImageSlotCount; }

  std::array<std::uint8_t, kCodePoolSize> pool_{};
  std::size_t poolUsed_ = 0;
  std::array<std::size_t, kCodeCount> codeStart_{};
  bool poolFull_ = false;
  std::vector<std::int16_t> values_;
  std::array<std::size_t, kImageSlotCount> slotStart_{};
};

template <typename Emit>
void DriverTables::ForEachImageByte(int slot, Emit&& emit) const {
  if (!ValidSlot(slot)) return;
  for (std::size_t i = slotStart_[static_cast<std::size_t>(slot)];
       i < values_.size() && values_[i] != kImageEnd; ++i) {
    const std::int16_t v = values_[i];
    if (v >= 0) {
      emit(static_cast<std::uint8_t>(v & 0xFF));
      continue;
    }
    if (i + 1 >= values_.size() || values_[i + 1] == kImageEnd) break;
    const std::uint8_t repeated = static_cast<std::uint8_t>(values_[++i] & 0xFF);
    for (int n = -static_cast<int>(v); n > 0; --n) emit(repeated);
  }
}

}  // namespace kelvra::print
