#include "ui/field_value.h"

#include <algorithm>
#include <cstring>

#include "platform/little_endian.h"

namespace kelvra::ui {

namespace {

constexpr char kTypeLetters[] = {'A', 'B', 'Y', 'I', 'N', '$', '%', 'Z', '@'};

}  // namespace

char FieldTypeOf(std::uint8_t fieldCode) {
  const std::size_t code = fieldCode & kFieldTypeBits;
  return code < sizeof kTypeLetters ? kTypeLetters[code] : 'X';
}

std::size_t StorageWidth(char type, int length) {
  switch (type) {
    case 'A': return static_cast<std::size_t>(length) + 1;
    case 'B':
    case 'Y': return 1;
    case 'I': return 2;
    default: return 4;
  }
}

std::size_t StorageWidth(const FieldDef& field) {
  return StorageWidth(FieldTypeOf(field), field.FieldLength);
}

std::span<std::uint8_t> ValueBytes(ValueRecords& records, const FieldDef& field) {
  if (field.FieldValue.record == 0) return {};
  const std::span<std::uint8_t> record = records.Record(field.FieldValue.record);
  const std::size_t offset = field.FieldValue.offset;
  const std::size_t width = StorageWidth(field);
  if (offset > record.size() || record.size() - offset < width) return {};
  return record.subspan(offset, width);
}

std::int32_t ReadFieldNumber(ValueRecords& records, const FieldDef& field) {
  const char type = FieldTypeOf(field);
  const std::span<std::uint8_t> bytes = ValueBytes(records, field);
  if (type == 'A' || bytes.empty()) return 0;
  const std::uint32_t raw = platform::LoadLittleEndian(bytes);
  // 'B' and 'Y' are one unsigned byte; 'I' is signed in its two bytes.
  if (type == 'I') return static_cast<std::int16_t>(raw);
  return static_cast<std::int32_t>(raw);
}

void WriteFieldNumber(ValueRecords& records, const FieldDef& field, std::int32_t value) {
  if (FieldTypeOf(field) == 'A') return;
  platform::StoreLittleEndian(ValueBytes(records, field), static_cast<std::uint32_t>(value));
}

std::string ReadFieldText(ValueRecords& records, const FieldDef& field) {
  if (FieldTypeOf(field) != 'A') return {};
  const std::span<std::uint8_t> bytes = ValueBytes(records, field);
  if (bytes.empty()) return {};
  const auto text = bytes.first(field.FieldLength);
  const auto end = std::find(text.begin(), text.end(), std::uint8_t{0});
  return std::string(text.begin(), end);
}

void WriteFieldText(ValueRecords& records, const FieldDef& field, std::string_view text) {
  if (FieldTypeOf(field) != 'A') return;
  const std::span<std::uint8_t> bytes = ValueBytes(records, field);
  if (bytes.empty()) return;
  const std::size_t length = field.FieldLength;
  const std::size_t kept = std::min(length, text.size());
  std::memcpy(bytes.data(), text.data(), kept);
  std::memset(bytes.data() + kept, ' ', length - kept);
  bytes[length] = 0;
}

}  // namespace kelvra::ui
