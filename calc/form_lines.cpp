#include "calc/form_lines.h"

#include <algorithm>
#include <limits>

#include "core/form_access.h"
#include "platform/little_endian.h"
#include "ui/amount_text.h"

namespace kelvra::calc {

namespace {

constexpr bool IsTextClass(char c) { return c == 'A'; }

}  // namespace

forms::FieldPlace FormLines::PlaceOf(std::uint8_t field) const {
  if (type_ == 0 || type_ >= core::kFormTypeCount) return {forms::kNoPlace, 0, 0};
  const std::span<const forms::FieldPlace> places = sys_.store.places[type_];
  if (field >= places.size()) return {forms::kNoPlace, 0, 0};
  return places[field];
}

std::span<std::uint8_t> FormLines::Bytes(const forms::FieldPlace& place, std::size_t shift) {
  if (place.offset == forms::kNoPlace || place.width == 0) return {};
  if (!core::IsMainFormType(type_)) core::SwapInForm(sys_, type_);
  const std::span<std::uint8_t> data = sys_.store.LiveData(type_);
  const std::size_t at = place.offset + shift;
  if (at > data.size() || data.size() - at < place.width) return {};
  return data.subspan(at, place.width);
}

Amount FormLines::Load(const forms::FieldPlace& place, std::size_t shift) {
  if (IsTextClass(place.fieldClass)) return 0;
  const std::span<std::uint8_t> bytes = Bytes(place, shift);
  const std::uint32_t raw = platform::LoadLittleEndian(bytes);
  switch (bytes.size()) {
    case 1:
      return static_cast<Amount>(raw);  // a character code
    case 2:
      return static_cast<std::int16_t>(raw);
    default:
      return static_cast<std::int32_t>(raw);
  }
}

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
  platform::StoreLittleEndian(bytes, raw);
}

std::string FormLines::LoadText(const forms::FieldPlace& place, std::size_t shift) {
  if (!IsTextClass(place.fieldClass)) return {};
  const std::span<std::uint8_t> bytes = Bytes(place, shift);
  if (bytes.empty()) return {};
  const auto text = bytes.first(bytes.size() - 1);  // the last byte is the NUL
  return std::string(text.begin(), std::find(text.begin(), text.end(), std::uint8_t{0}));
}

Amount FormLines::Value(std::uint8_t field) { return Load(PlaceOf(field)); }

std::string FormLines::Text(std::uint8_t field) { return LoadText(PlaceOf(field)); }

std::uint8_t FormLines::State(std::uint8_t field) {
  if (type_ == 0 || type_ >= core::kFormTypeCount) return 0;
  return sys_.store.FieldStateOf(type_)[field];
}

Amount FormLines::Put(std::uint8_t field, Amount value) {
  const forms::FieldPlace place = PlaceOf(field);
  if (State(field) == 0) Store(place, value);
  return Load(place);
}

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
}

Amount FormLines::Supply(std::uint8_t field, Amount value) {
  const forms::FieldPlace place = PlaceOf(field);
  if ((State(field) & core::kOverriddenValue) == 0) Store(place, value);
  return Load(place);
}

Amount FormLines::RowValue(std::uint8_t column, int row) {
  if (row < 0) return 0;
  const forms::FieldPlace place = PlaceOf(column);
  return Load(place, static_cast<std::size_t>(row) * place.width);
}

std::string FormLines::RowText(std::uint8_t column, int row) {
  if (row < 0) return {};
  const forms::FieldPlace place = PlaceOf(column);
  return LoadText(place, static_cast<std::size_t>(row) * place.width);
}

}  // namespace kelvra::calc
