// Reads one stored screen (a form's, or the menu set's) item by item into its line table,
// field table and page tables. A screen is a run of items that ends at a '~' where an item
// would start, or at the end of the file:
//   page break  '-' k                      k = 0..29
//   text line   row column kind text 0xFF  kind's low nibble 10 ('T') or 11 ('M', a hot key)
//   field       row column kind length     kind's low nibble the class 0..9 (12..15 read as 0)
//               then 0xFF, or the supporting FormType and then 0xFF or the label and 0xFF
// A screen that breaks the format is refused as a whole, before anything past its tables
// could be written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/form_catalogue.h"
#include "ui/screen_fields.h"
#include "ui/screen_text.h"

namespace kelvra::platform {
class DosFileSystem;
}

namespace kelvra::core {

inline constexpr std::size_t kMaxScreenLines = 255;
inline constexpr std::size_t kMaxScreenFields = 256;
inline constexpr int kMaxScreenPage = 29;
inline constexpr std::uint8_t kItemEnd = 0xFF;
inline constexpr std::uint8_t kPageBreakByte = '-';
inline constexpr std::uint8_t kScreenEndByte = '~';

// Bytes of one record of the line table and of the field table as the cache counts them:
// row byte, column and text pointer; row, column, code, length, supporting type and the
// label and value pointers.
inline constexpr std::size_t kLineRecordBytes = 6;
inline constexpr std::size_t kFieldRecordBytes = 13;

enum class ScreenFault {
  kNone,
  kPageTooHigh,     // a page break above page 29
  kTooManyLines,    // more than 255 text lines
  kTooManyFields,   // more than 256 fields
  kBadRow,          // an item whose row byte is not 1..25
  kTruncated,       // the file ends inside an item
  kTextTooLong,     // the line texts do not fit the text buffer
  kLabelsTooLong,   // the labels do not fit the room left for them
};

// What a good read gives.
struct ScreenImage {
  std::vector<ui::ScreenLine> lines;
  std::vector<ui::FieldDef> fields;  // values unbound: the form's set-up routine binds them
  std::array<std::uint8_t, kPageSlots> pageFirstField{};
  std::array<std::uint8_t, kPageSlots> pageFirstLine{};
  std::uint8_t lastPage = 0;
  std::size_t textBytes = 0;   // the line texts, each with its NUL, as the text buffer holds them
  std::size_t labelBytes = 0;  // the labels, each with its NUL
};

struct ScreenReadResult {
  ScreenFault fault = ScreenFault::kNone;
  ScreenImage image;
  bool ok() const { return fault == ScreenFault::kNone; }
};

// Room for the texts of the screen being read.
struct ScreenRoom {
  std::size_t textBytes = 0;
  std::size_t labelBytes = 0;
};

// The bytes of a screen, one at a time.
class ScreenBytes {
 public:
  virtual ~ScreenBytes() = default;
  virtual int Next() = 0;  // the next byte, or -1 at the end of the file
};

class SpanScreenBytes final : public ScreenBytes {
 public:
  explicit SpanScreenBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  int Next() override { return at_ < bytes_.size() ? bytes_[at_++] : -1; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// An open file read from its current position in chunks; a read error counts as the end.
class FileScreenBytes final : public ScreenBytes {
 public:
  FileScreenBytes(platform::DosFileSystem& files, int handle) : files_(files), handle_(handle) {}
  int Next() override;

 private:
  platform::DosFileSystem& files_;
  int handle_;
  std::array<std::uint8_t, 4096> buffer_{};
  std::size_t filled_ = 0;
  std::size_t at_ = 0;
  bool ended_ = false;
};

ScreenReadResult ReadScreenItems(ScreenBytes& in, const ScreenRoom& room);

}  // namespace kelvra::core
