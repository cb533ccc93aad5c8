// Which copies are dropped as they are left because nothing was entered on them: a line
// detail statement whose descriptions are all blank and whose amounts are all 0, and a
// dependents statement with nothing on it.
#pragma once

#include <cstdint>

#include "ui/screen_fields.h"

namespace kelvra::entry {

inline constexpr std::uint8_t kLineDetailStatement = 41;
inline constexpr std::uint8_t kDependentsStatement = 42;
// The width of a statement's description lines.
inline constexpr int kStatementDescriptionWidth = 30;

// True when the live copy of the form type, whose screen's fields are given, is one of those
// statements and empty.
bool IsEmptyStatement(std::uint8_t formType, const ui::ScreenFields& screen, ui::ValueRecords& records);

}  // namespace kelvra::entry
