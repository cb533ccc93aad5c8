// Changing a Form 1040A or 1040EZ return into a Form 1040 return: the main form becomes Form
// 1040, the 1040A schedules become the Form 1040 forms that take the same entries, and every
// copy keeps its data and its place under the line it hung from.
#pragma once

#include <cstdint>
#include <vector>

#include "core/system.h"

namespace kelvra::entry {

// For each field of form type `from`, the field of form type `to` that stores its value at
// the same place of the line data; -1 for a field that has no such field (or no place).
std::vector<int> FieldsByPlace(const core::System& sys, std::uint8_t from, std::uint8_t to);

// Makes the return a Form 1040 return. Nothing changes on one that is already. The main
// form's entries stay where they are (its lines share Form 1040's places); their state
// bytes (overrides, attached copies) move to the Form 1040 fields of the same places. The
// 1040A schedules of interest and dividends, child care and the elderly credit become
// Schedule B, Form 2441 and Schedule R, numbered after any copies of those, each entry and
// its state byte carried to the field of the same name (an entry the new form has no field
// for is dropped). Copies that hung from a changed form hang from the same lines of the new
// one.
void ChangeToForm1040(core::System& sys);

}  // namespace kelvra::entry
