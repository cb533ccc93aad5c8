#include "cli/field_names.h"

#include <array>

#include "forms/form_index.h"

namespace kelvra::cli {

std::span<const char* const> FieldNamesOf(std::uint8_t type) {
  if (type == 0 || type >= core::kFormTypeCount) return {};
  return forms::kFieldNamesByType[type];
}

int FieldNumberOf(std::uint8_t type, std::string_view name) {
  const std::span<const char* const> names = FieldNamesOf(type);
  for (std::size_t f = 0; f < names.size(); ++f) {
    if (name == names[f]) return static_cast<int>(f);
  }
  return -1;
}

}  // namespace kelvra::cli
