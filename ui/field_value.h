// A field's type letter, the width of its stored value, and reading and writing that value in
// its record. Values are little-endian bytes in the record, reached through the field's value
// place; the editor, the calculation and printing all go through here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/screen_fields.h"

namespace kelvra::ui {

// 'A' text, 'B' one character, 'Y' yes/no, 'I' 16-bit integer, 'N' number, '$' amount in
// cents, '%' hundredths, 'Z' amount where empty means 0.00, '@' hundredths where empty means
// 0.00, 'X' whole-dollar amount (type codes 9..15).
// Kept inline, with the width and the bytes below: a save and a load go through every field of
// every copy.
inline char FieldTypeOf(std::uint8_t fieldCode) {
  constexpr char kTypeLetters[] = {'A', 'B', 'Y', 'I', 'N', '$', '%', 'Z', '@'};
  const std::size_t code = fieldCode & kFieldTypeBits;
  return code < sizeof kTypeLetters ? kTypeLetters[code] : 'X';
}
inline char FieldTypeOf(const FieldDef& field) { return FieldTypeOf(field.FieldCode); }

// Bytes the value takes in its record: 'A' the length plus a NUL, 'B' and 'Y' 1, 'I' 2, the
// others 4.
inline std::size_t StorageWidth(char type, int length) {
  switch (type) {
    case 'A': return static_cast<std::size_t>(length) + 1;
    case 'B':
    case 'Y': return 1;
    case 'I': return 2;
    default: return 4;
  }
}
inline std::size_t StorageWidth(const FieldDef& field) { return StorageWidth(FieldTypeOf(field), field.FieldLength); }

// The value's bytes within the record the field's value lies in, already at hand; empty when
// the field is unbound or the value would run past the record's end.
inline std::span<std::uint8_t> ValueBytesIn(std::span<std::uint8_t> record, const FieldDef& field) {
  if (field.FieldValue.record == 0) return {};
  const std::size_t offset = field.FieldValue.offset;
  const std::size_t width = StorageWidth(field);
  if (offset > record.size() || record.size() - offset < width) return {};
  return record.subspan(offset, width);
}
// The same, its record asked of the records; empty too when the record is unknown.
std::span<std::uint8_t> ValueBytes(ValueRecords& records, const FieldDef& field);

// The value bytes of many fields of one screen in turn, each record asked of the records
// once: while it lives the records must keep their places (no other type swapped in).
class FieldBytes {
 public:
  explicit FieldBytes(ValueRecords& records) : records_(records) {}
  std::span<std::uint8_t> Of(const FieldDef& field) {
    const std::uint8_t id = field.FieldValue.record;
    if (id == 0) return {};
    if (id >= held_.size()) return ValueBytesIn(records_.Record(id), field);
    if (!held_[id]) held_[id] = records_.Record(id);
    return ValueBytesIn(*held_[id], field);
  }

 private:
  ValueRecords& records_;
  std::array<std::optional<std::span<std::uint8_t>>, 4> held_{};
};

// Numbers: 'B' and 'Y' give their character code, 'I' a sign-extended 16-bit value, the
// others a signed 32-bit value; 'A' and an unbound field give 0.
std::int32_t ReadFieldNumber(ValueRecords& records, const FieldDef& field);
// Writes the number in the field's width ('B'/'Y' the low byte, 'I' the low 16 bits); 'A'
// and unbound fields are left alone.
void WriteFieldNumber(ValueRecords& records, const FieldDef& field, std::int32_t value);

// 'A' text up to its NUL (at most the field length); '' for other types or unbound fields.
std::string ReadFieldText(ValueRecords& records, const FieldDef& field);
// 'A': the text cut or blank-padded to the field length, then the NUL.
void WriteFieldText(ValueRecords& records, const FieldDef& field, std::string_view text);

}  // namespace kelvra::ui
