#include "calc/form_lines.h"

#include <algorithm>
#include <limits>

#include "ui/amount_text.h"

namespace kelvra::calc {

void FormLines::Store(const forms::FieldPlace& place, Amount value) {
  if (IsTextClass(place.fieldClass)) return;
  const std::span<std::uint8_t> bytes = Bytes(place);
  // A value is never wrapped to fit: a whole number is held at the ends of its 16 bits, and
  // an amount beyond 32 bits is stored as the too-large mark of its side and counted.
  std::uint32_t raw = 0;
  if (bytes.size() == 2) {
    raw = static_cast<std::uint16_t>(
        std::clamp<Amount>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
  } else if (bytes.size() == 1) {
    raw = static_cast<std::uint32_t>(value);  // a character code
  } else {
    const std::int32_t stored = ui::StoredAmount(value);
    if (ui::IsTooLargeMark(stored)) ++sys_.ComputedTooLarge;
    raw = static_cast<std::uint32_t>(stored);
  }
  if (bytes.size() == 4) {
    platform::StoreLe32(bytes, 0, raw);
  } else {
    platform::StoreLittleEndian(bytes, raw);
  }
  if (main_ && !bytes.empty()) NoteMainWritten(bytes);
}

std::string FormLines::LoadText(const forms::FieldPlace& place, std::size_t shift) {
  if (!IsTextClass(place.fieldClass)) return {};
  const std::span<std::uint8_t> bytes = Bytes(place, shift);
  if (bytes.empty()) return {};
  if (main_) NoteMainRead(bytes);
  const auto text = bytes.first(bytes.size() - 1);  // the last byte is the NUL
  return std::string(text.begin(), std::find(text.begin(), text.end(), std::uint8_t{0}));
}

std::string FormLines::Text(std::uint8_t field) { return LoadText(PlaceOf(field)); }

void FormLines::PutText(std::uint8_t field, std::string_view text) {
  if (State(field) != 0) return;
  StoreText(field, text);
}

void FormLines::SupplyText(std::uint8_t field, std::string_view text) {
  if ((State(field) & core::kOverriddenValue) == 0) StoreText(field, text);
}

void FormLines::StoreText(std::uint8_t field, std::string_view text) {
  const forms::FieldPlace place = PlaceOf(field);
  if (!IsTextClass(place.fieldClass)) return;
  const std::span<std::uint8_t> bytes = Bytes(place);
  if (bytes.empty()) return;
  const std::size_t length = bytes.size() - 1;
  for (std::size_t i = 0; i < length; ++i) {
    bytes[i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '};
  }
  bytes[length] = 0;
  if (main_) NoteMainWritten(bytes);
}

std::string FormLines::RowText(std::uint8_t column, int row) {
  if (row < 0) return {};
  const forms::FieldPlace place = PlaceOf(column);
  return LoadText(place, static_cast<std::size_t>(row) * place.width);
}

}  // namespace kelvra::calc
