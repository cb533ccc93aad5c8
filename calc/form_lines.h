// How the form routines reach line values: the live copy of one form type, field by field,
// through the places the data compiler gave the type's fields. The main forms' lines are in
// the main record; any other type is swapped into the working record before each access, so
// a FormLines never reads another type's data. A computed line is written only while its
// state byte is 0 (neither supplied by an attached copy nor overridden by the preparer);
// otherwise the value that stands is kept and handed back, so the next step uses it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "calc/amount.h"
#include "core/form_access.h"
#include "core/system.h"
#include "platform/little_endian.h"
#include "forms/field_place.h"

namespace kelvra::calc {

class FormLines {
 public:
  FormLines(core::System& sys, std::uint8_t formType)
      : sys_(sys), type_(formType), main_(core::IsMainFormType(formType)), known_(formType != 0 && formType < core::kFormTypeCount) {}

  std::uint8_t Type() const { return type_; }

  // The field's number: 'B' and 'Y' their character code, 'I' a signed 16-bit value, the
  // four-byte classes a signed 32-bit value (an Amount in cents for '$'); 0 for a text, for a
  // field without a place and for a type that has no line data.
  Amount Value(std::uint8_t field) { return Load(PlaceOf(field)); }
  // The text of an 'A' field up to its NUL; "" for other fields.
  std::string Text(std::uint8_t field);
  // A one-character entry ('B' or 'Y' class) as typed: its character, or a blank for a NUL
  // never typed and anything else not printable.
  char Mark(std::uint8_t field) {
    const Amount v = Value(field);
    return v > ' ' && v < 127 ? static_cast<char>(v) : ' ';
  }

  // The field's state byte in the live copy: 0 plain, the index of the attached copy that
  // supplies it, bit 7 when overridden.
  std::uint8_t State(std::uint8_t field) {
    if (!known_) return 0;
    return (main_ ? sys_.store.fieldStates[1] : sys_.store.fieldStates[type_])[field];
  }
  bool Locked(std::uint8_t field) { return State(field) != 0; }

  // A computed number written by the rule above; returns the value the field holds after.
  Amount Put(std::uint8_t field, Amount value) {
    const forms::FieldPlace place = PlaceOf(field);
    if (State(field) == 0) Store(place, value);
    return Load(place);
  }
  // A computed text (cut or blank-filled to the field's length) written by the same rule.
  void PutText(std::uint8_t field, std::string_view text);
  // The value an attached copy supplies to the line it hangs from: written whatever copy the
  // state byte names, unless the preparer has overridden the line. Returns what stands.
  Amount Supply(std::uint8_t field, Amount value) {
    const forms::FieldPlace place = PlaceOf(field);
    if ((State(field) & core::kOverriddenValue) == 0) Store(place, value);
    return Load(place);
  }
  // The text that stands for an attached copy on the line it hangs from (a statement
  // marker), written by the same rule as Supply.
  void SupplyText(std::uint8_t field, std::string_view text);

  // Row tables keep each column as an array: the value of row `row` (from 0) of the column
  // whose first row is the field `column`.
  Amount RowValue(std::uint8_t column, int row) {
    if (row < 0) return 0;
    const forms::FieldPlace place = PlaceOf(column);
    return Load(place, static_cast<std::size_t>(row) * place.width);
  }
  std::string RowText(std::uint8_t column, int row);

 private:
  static constexpr forms::FieldPlace kNoField{forms::kNoPlace, 0, 0};
  static constexpr bool IsTextClass(char c) { return c == 'A'; }

  // The field's place, or a place with kNoPlace.
  forms::FieldPlace PlaceOf(std::uint8_t field) const {
    if (!known_) return kNoField;
    const std::span<const forms::FieldPlace> places = sys_.store.places[type_];
    return field < places.size() ? places[field] : kNoField;
  }
  // The bytes at a place of the live copy (swapped in first); empty when they do not fit.
  std::span<std::uint8_t> Bytes(const forms::FieldPlace& place, std::size_t shift = 0) {
    if (place.offset == forms::kNoPlace || place.width == 0 || !known_) return {};
    std::uint8_t* data = nullptr;
    std::size_t size = 0;
    if (main_) {
      data = sys_.store.mainRecord.data();
      size = sys_.store.mainRecord.size();
    } else {
      if (sys_.store.SwappedInType != type_) core::SwapInForm(sys_, type_);
      data = sys_.store.workingRecord.data();
      size = core::DataSize[type_];
    }
    const std::size_t at = place.offset + shift;
    if (at > size || size - at < place.width) return {};
    return {data + at, place.width};
  }
  Amount Load(const forms::FieldPlace& place, std::size_t shift = 0) {
    if (IsTextClass(place.fieldClass)) return 0;
    const std::span<std::uint8_t> bytes = Bytes(place, shift);
    if (main_ && !bytes.empty()) NoteMainRead(bytes);
    switch (bytes.size()) {
      case 0:
        return 0;
      case 1:
        return bytes[0];  // a character code
      case 2:
        return static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
      case 4:
        return static_cast<std::int32_t>(platform::LoadLe32(bytes, 0));
      default:
        return static_cast<std::int32_t>(platform::LoadLittleEndian(bytes));
    }
  }
  void Store(const forms::FieldPlace& place, Amount value);
  void StoreText(std::uint8_t field, std::string_view text);
  std::string LoadText(const forms::FieldPlace& place, std::size_t shift = 0);
  // A run of the main computation being watched notes what it reads of the main record before
  // writing it, and what it writes.
  void NoteMainRead(std::span<const std::uint8_t> bytes) {
    if (!sys_.figureWatch.Watching()) return;
    sys_.figureWatch.MainRead(static_cast<std::size_t>(bytes.data() - sys_.store.mainRecord.data()), bytes.size());
  }
  void NoteMainWritten(std::span<const std::uint8_t> bytes) {
    if (!sys_.figureWatch.Watching()) return;
    sys_.figureWatch.MainWritten(static_cast<std::size_t>(bytes.data() - sys_.store.mainRecord.data()));
  }

  core::System& sys_;
  std::uint8_t type_;
  bool main_;   // one of the main forms, whose lines are in the main record
  bool known_;  // a form type 1..76
};

// The sum of some lines of the live copy of a form.
inline Amount SumOf(FormLines& lines, std::initializer_list<std::uint8_t> fields) {
  Amount sum = 0;
  for (const std::uint8_t f : fields) sum += lines.Value(f);
  return sum;
}

}  // namespace kelvra::calc
