// The names of each form type's fields, by field number: what a copy's values are called
// outside its screen (the sub-commands, the JSON of a return).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/form_tables.h"

namespace kelvra::cli {

// The names of type t's fields in field-number order; empty for 0 and unknown types.
std::span<const char* const> FieldNamesOf(std::uint8_t type);

// The field number of the field called name on type t; -1 when it has no such field.
int FieldNumberOf(std::uint8_t type, std::string_view name);

}  // namespace kelvra::cli
