// What a routine does with the copies attached to the form it computes: sum the figures they
// published, and add a copy the rules require when the return has none.
#pragma once

#include <cstdint>
#include <span>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The sum of values[n - 1] over the copies n = 1, 2 ... of type t that hang from copy
// `parentOrdinal` of type parentType (values published per copy, indexed by copy number
// minus 1). Copies beyond the values are not counted.
Amount SumAttachedCopies(core::System& sys, std::uint8_t t, std::uint8_t parentType,
                         std::uint8_t parentOrdinal, std::span<const Amount> values);

// Adds a copy of t where the attachment table hangs it in this return (adding its parent
// first when the return has none), with empty data, and leaves the screen and copy that were
// current live. The new copy's index, for the caller to compute it in the same pass; 0 or
// less when no copy could be added (nothing is shown).
int AddFormCopy(core::System& sys, std::uint8_t t);

// Takes out a copy the calculation added, with what hangs from it, once the rule that called
// for it no longer holds; the lines it supplied are cleared. Nothing is taken out that would
// move a copy in use (System::OpenCopies: the levels the editor has open and the copy a
// recalculation started from), so the form being edited, and every form before it, stays
// until the preparer has left them. The screen and copy that were current stay current. True
// when the copy is gone.
bool RemoveAddedCopy(core::System& sys, int index);

}  // namespace kelvra::calc
