// How each FormType's fields are bound to their values after its screen is read: by the
// generic rule, or by the type's own routine of one of a few kinds, as its source declares.
#pragma once

#include <array>
#include <cstdint>

#include "core/form_tables.h"

namespace kelvra::core {

using SetUpKind = forms::SetUpKind;

inline constexpr std::array<SetUpKind, kFormTypeCount> kSetUpKinds = [] {
  std::array<SetUpKind, kFormTypeCount> kinds{};
  for (std::size_t t = 0; t < kinds.size(); ++t) kinds[t] = forms::kFormTraits[t].setUp;
  return kinds;
}();

}  // namespace kelvra::core
