// How each FormType's fields are bound to their values after its screen is read: by the
// generic rule, or by the type's own routine of one of a few kinds.
#pragma once

#include <array>
#include <cstdint>

#include "core/form_tables.h"

namespace kelvra::core {

enum class SetUpKind : std::uint8_t {
  kNone,           // the menu screens: bound by the menus that show them
  kGeneric,        // fields in order from offset 0 of the working record
  kMainForm,       // fixed places of the main record, shared by Forms 1040, 1040A and 1040EZ
  kRowTable,       // repeated rows, each column an array in the working record
  kSharedLayout,   // the places of the type whose layout it borrows
  kWorksheetView,  // values the calculation publishes for all copies of another type
  kExplicit,       // fixed places of the working record
};

inline constexpr std::array<SetUpKind, kFormTypeCount> kSetUpKinds = [] {
  std::array<SetUpKind, kFormTypeCount> kinds{};
  for (std::size_t t = 1; t < kFormTypeCount; ++t) {
    kinds[t] = GenericLayout[t] ? SetUpKind::kGeneric : SetUpKind::kExplicit;
  }
  for (const int t : {1, 2, 76}) kinds[static_cast<std::size_t>(t)] = SetUpKind::kMainForm;
  for (const int t : {8, 9, 10, 11, 23, 24, 41, 42, 60, 65, 66, 70, 71}) {
    kinds[static_cast<std::size_t>(t)] = SetUpKind::kRowTable;
  }
  kinds[38] = SetUpKind::kSharedLayout;
  for (const int t : {49, 50, 51}) kinds[static_cast<std::size_t>(t)] = SetUpKind::kWorksheetView;
  return kinds;
}();

// The own routines are exactly the types the generic rule does not lay out.
static_assert([] {
  for (std::size_t t = 1; t < kFormTypeCount; ++t) {
    if (GenericLayout[t] != (kSetUpKinds[t] == SetUpKind::kGeneric)) return false;
  }
  return true;
}());

}  // namespace kelvra::core
