// The C++ headers generated from the sources: per form (and per menu file) the field numbers
// by name and, where the fields lie in the line data, their offsets and widths; a shared
// header with the place record; an index header that includes them all.
#pragma once

#include <string>
#include <vector>

#include "tools/formc/compiled_screen.h"

namespace kelvra::formc {

struct HeaderSource {
  std::string stem;        // lower case: names the header and the namespace
  std::string sourceName;  // the source file's name, for the header comment
  const CompiledScreen* screen = nullptr;
};

inline constexpr const char* kFieldPlaceHeader = "field_place.h";
inline constexpr const char* kFormIndexHeader = "form_index.h";

std::string HeaderFileName(const std::string& stem);  // "<stem>_fields.h"
std::string FieldPlaceHeaderText();
std::string FormHeaderText(const HeaderSource& source);
std::string FormIndexHeaderText(const std::vector<HeaderSource>& sources);

}  // namespace kelvra::formc
