// The 20-character description the copy lists show for a copy of a form of several copies:
// the name that tells its copies apart (the employer of a W-2, the payer of a 1099-R),
// brought up to date as the editor leaves the copy.
#pragma once

#include "core/system.h"

namespace kelvra::entry {

// Refreshes the description of the copy from its form's naming line. Forms of one copy keep
// theirs; a form whose copies are named after another form's takes the description of that
// form's copy of the same number (the home depreciation that of the home office form, the
// home office that of the business).
void DescribeCopy(core::System& sys, int copyIndex);

}  // namespace kelvra::entry
