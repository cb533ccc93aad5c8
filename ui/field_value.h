// A field's type letter, the width of its stored value, and reading and writing that value in
// its record. Values are little-endian bytes in the record, reached through the field's value
// place; the editor, the calculation and printing all go through here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/screen_fields.h"

namespace kelvra::ui {

// 'A' text, 'B' one character, 'Y' yes/no, 'I' 16-bit integer, 'N' number, '$' amount in
// cents, '%' hundredths, 'Z' amount where empty means 0.00, '@' hundredths where empty means
// 0.00, 'X' whole-dollar amount (type codes 9..15).
char FieldTypeOf(std::uint8_t fieldCode);
inline char FieldTypeOf(const FieldDef& field) { return FieldTypeOf(field.FieldCode); }

// Bytes the value takes in its record: 'A' the length plus a NUL, 'B' and 'Y' 1, 'I' 2, the
// others 4.
std::size_t StorageWidth(char type, int length);
std::size_t StorageWidth(const FieldDef& field);

// The value's bytes; empty when the field is unbound, its record unknown, or the value would
// run past the record's end.
std::span<std::uint8_t> ValueBytes(ValueRecords& records, const FieldDef& field);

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
