// How the form routines reach line values: the live copy of one form type, field by field,
// through the places the data compiler gave the type's fields. The main forms' lines are in
// the main record; any other type is swapped into the working record before each access, so
// a FormLines never reads another type's data. A computed line is written only while its
// state byte is 0 (neither supplied by an attached copy nor overridden by the preparer);
// otherwise the value that stands is kept and handed back, so the next step uses it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calc/amount.h"
#include "core/system.h"
#include "forms/field_place.h"

namespace kelvra::calc {

class FormLines {
 public:
  FormLines(core::System& sys, std::uint8_t formType) : sys_(sys), type_(formType) {}

  std::uint8_t Type() const { return type_; }

  // The field's number: 'B' and 'Y' their character code, 'I' a signed 16-bit value, the
  // four-byte classes a signed 32-bit value (an Amount in cents for '$'); 0 for a text, for a
  // field without a place and for a type that has no line data.
  Amount Value(std::uint8_t field);
  // The text of an 'A' field up to its NUL; "" for other fields.
  std::string Text(std::uint8_t field);

  // The field's state byte in the live copy: 0 plain, the index of the attached copy that
  // supplies it, bit 7 when overridden.
  std::uint8_t State(std::uint8_t field);
  bool Locked(std::uint8_t field) { return State(field) != 0; }

  // A computed number written by the rule above; returns the value the field holds after.
  Amount Put(std::uint8_t field, Amount value);
  // A computed text (cut or blank-filled to the field's length) written by the same rule.
  void PutText(std::uint8_t field, std::string_view text);
  // The value an attached copy supplies to the line it hangs from: written whatever copy the
  // state byte names, unless the preparer has overridden the line. Returns what stands.
  Amount Supply(std::uint8_t field, Amount value);
  // The text that stands for an attached copy on the line it hangs from (a statement
  // marker), written by the same rule as Supply.
  void SupplyText(std::uint8_t field, std::string_view text);

  // Row tables keep each column as an array: the value of row `row` (from 0) of the column
  // whose first row is the field `column`.
  Amount RowValue(std::uint8_t column, int row);
  std::string RowText(std::uint8_t column, int row);

 private:
  // The field's place, or a place with kNoPlace.
  forms::FieldPlace PlaceOf(std::uint8_t field) const;
  // The bytes at a place of the live copy (swapped in first); empty when they do not fit.
  std::span<std::uint8_t> Bytes(const forms::FieldPlace& place, std::size_t shift = 0);
  Amount Load(const forms::FieldPlace& place, std::size_t shift = 0);
  void Store(const forms::FieldPlace& place, Amount value);
  void StoreText(std::uint8_t field, std::string_view text);
  std::string LoadText(const forms::FieldPlace& place, std::size_t shift = 0);

  core::System& sys_;
  std::uint8_t type_;
};

}  // namespace kelvra::calc
