#include "ui/field_value.h"

#include <algorithm>
#include <cstring>

#include "platform/little_endian.h"

namespace kelvra::ui {

std::span<std::uint8_t> ValueBytes(ValueRecords& records, const FieldDef& field) {
  if (field.FieldValue.record == 0) return {};
  return ValueBytesIn(records.Record(field.FieldValue.record), field);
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
