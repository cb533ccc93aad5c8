// The records of a return file: a stream of tagged, length-prefixed records in little-endian
// order. 'H' the header, then per copy its 'F' record and the 'D' records of its fields, then
// the blocks of return-wide data ('S', and 'I' and 'B' when the return holds the client
// letter and statement). A record with its content inside counts the length word, the tag and
// the content in its length; a block record has length 3 and its fixed-size block follows.
#pragma once

#include "core/return_dcn.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/form_copy.h"

namespace kelvra::returns {

inline constexpr std::uint8_t kHeaderTag = 'H';
inline constexpr std::uint8_t kCopyTag = 'F';
inline constexpr std::uint8_t kFieldTag = 'D';
inline constexpr std::uint8_t kReturnWideTag = 'S';
inline constexpr std::uint8_t kLetterTag = 'I';
inline constexpr std::uint8_t kStatementTag = 'B';

inline constexpr std::size_t kHeaderRecordBytes = 41;
inline constexpr std::size_t kCopyRecordBytes = 3 + core::kFormCopyBytes;
// A field record without its value: length, tag, field index, field code and state byte.
inline constexpr std::size_t kFieldRecordBytes = 7;
inline constexpr std::size_t kBlockRecordBytes = 3;

inline constexpr std::size_t kDcnLength = core::kDcnLength;
inline constexpr std::size_t kSavedTimeLength = 5;  // "HH:MM"
inline constexpr std::size_t kDescriptionLength = 25;
// The header of a return written by the prior-year conversion starts so instead of "D=".
inline constexpr std::string_view kConvertedMark = "TAX";
inline constexpr std::string_view kSavedMark = "D=";

// The header's content: "D=", the DCN, a blank, the time of saving and the description,
// each cut or blank-filled to its width.
void AppendHeaderRecord(std::vector<std::uint8_t>& out, std::string_view dcn, std::string_view time,
                        std::string_view description);
// A copy's slot, byte for byte.
void AppendCopyRecord(std::vector<std::uint8_t>& out, const core::FormCopy& copy);
// One field: its index on the copy's screen, its field code, its state byte and the value.
void AppendFieldRecord(std::vector<std::uint8_t>& out, std::uint16_t index, std::uint8_t fieldCode,
                       std::uint8_t state, std::span<const std::uint8_t> value);
// A block record ('S', 'I' or 'B') and the block after it.
void AppendBlockRecord(std::vector<std::uint8_t>& out, std::uint8_t tag, std::span<const std::uint8_t> block);

struct FieldRecord {
  std::uint16_t index = 0;
  std::uint8_t fieldCode = 0;
  std::uint8_t state = 0;
  std::vector<std::uint8_t> value;  // as stored; its meaning follows the field's class
  friend bool operator==(const FieldRecord&, const FieldRecord&) = default;
};

struct CopyRecords {
  core::FormCopy copy;
  std::vector<FieldRecord> fields;  // in file order
};

struct ReturnHeader {
  bool converted = false;  // written by the prior-year conversion ("TAX")
  std::string dcn;
  std::string time;
  std::string description;
};

// A return file taken apart into its records; nothing is interpreted beyond the layout.
struct ReturnImage {
  ReturnHeader header;
  std::vector<CopyRecords> copies;          // in file order
  std::vector<std::uint8_t> returnWide;     // empty when the file has no 'S' block
  std::vector<std::uint8_t> letter;         // empty when the file has no 'I' block
  std::vector<std::uint8_t> statement;      // empty when the file has no 'B' block
};

// Nothing when the bytes break the format: a record that runs past the end or has a length
// its tag does not allow, an unknown tag, a file that does not start with its header, a
// field record before any copy, a copy after the blocks or a block twice.
std::optional<ReturnImage> ReadReturnRecords(std::span<const std::uint8_t> bytes);

}  // namespace kelvra::returns
