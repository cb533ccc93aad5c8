// Where the data compiler put each form's field values: per FormType the generated place of
// every field of its screen (offset, width and class in the line data, or no place for a
// value bound outside it).
#pragma once

#include <array>
#include <span>

#include "core/form_tables.h"
#include "forms/field_place.h"

namespace kelvra::core {

using PlaceTable = std::array<std::span<const forms::FieldPlace>, kFormTypeCount>;

// The places the program was built with; type 0 (the menus) has none.
const PlaceTable& GeneratedPlaces();

}  // namespace kelvra::core
