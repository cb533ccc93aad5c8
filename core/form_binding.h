// Binding a form screen's fields to their values, run after every read of a form's screen:
// each field's value place is a record id and an offset in that record.
#pragma once

#include <cstdint>
#include <span>

#include "core/form_places.h"
#include "core/system.h"
#include "ui/screen_fields.h"

namespace kelvra::core {

// The set-up of t's freshly read screen (the current form screen), by t's kind: the generic
// rule over the working record, or the places the data compiler gave the type's fields, in
// the main record for the main forms and the working record for the others. Type 0 has no
// set-up. A field without a generated place, or whose place does not fit the screen's field,
// is left unbound.
void SetUpForm(System& sys, std::uint8_t t);

// The generic rule: fields in order from offset 0 of the record, texts their length + 1
// bytes, one-character values one byte, integers two bytes and other numbers four, both at
// even offsets. Returns the bytes the fields take.
std::size_t LayOutGeneric(std::span<ui::FieldDef> fields, std::uint8_t record);

// Binds each field to its place in the record; fields beyond the places, without a place,
// of another class or width, or reaching past dataSize are unbound.
void BindPlaces(std::span<ui::FieldDef> fields, std::span<const forms::FieldPlace> places,
                std::uint8_t record, std::size_t dataSize);

}  // namespace kelvra::core
