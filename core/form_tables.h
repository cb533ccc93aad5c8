// The per-form-type tables the program is built with, as the form sources declare them: the
// size of each form type's line data, the order in which form types are listed, and which
// form types bind their fields by the generic layout rule.
#pragma once

#include <array>
#include <cstdint>

#include "core/form_type_range.h"
#include "forms/form_traits.h"

namespace kelvra::core {

// Bytes of line data of one copy, by FormType (type 0 has none).
inline constexpr std::array<std::uint16_t, kFormTypeCount> DataSize = [] {
  std::array<std::uint16_t, kFormTypeCount> sizes{};
  for (std::size_t t = 0; t < sizes.size(); ++t) sizes[t] = forms::kFormTraits[t].dataSize;
  return sizes;
}();

// The order in which all form types are offered and listed; every FormType 1..76 once,
// ended by kEndOfFormList.
inline constexpr std::uint8_t kEndOfFormList = forms::kEndOfFormList;
inline constexpr const auto& FormListOrder = forms::kFormListOrder;

// True for the form types whose fields are laid out by the generic rule (fields in order,
// text fields length + 1 bytes, one-character fields 1, integers 2 and other numbers 4,
// numbers at even offsets); the others have a set-up routine of their own.
inline constexpr std::array<bool, kFormTypeCount> GenericLayout = [] {
  std::array<bool, kFormTypeCount> generic{};
  for (std::size_t t = 0; t < generic.size(); ++t) {
    generic[t] = forms::kFormTraits[t].setUp == forms::SetUpKind::kGeneric;
  }
  return generic;
}();

}  // namespace kelvra::core
