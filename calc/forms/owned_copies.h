// Per-person forms (Schedule SE, Form 8606) are added for a person who has none of his own.
// Whose copy is whose comes from the owner code each copy published when it was last
// computed.
#pragma once

#include "calc/copy_summary.h"
#include "core/system.h"

namespace kelvra::calc {

// True when no copy of the table's form type belongs to `person` (0 taxpayer, 1 spouse). A
// copy that has published no owner yet has not been computed: it may well be the person's,
// so while one stands nothing more is added.
bool PersonLacksOwnCopy(const core::System& sys, const SummaryTable& table, int ownerSlot, int person);

// The sum of one published slot over the copies that belong to `person`.
Amount SumOwnedCopies(const core::System& sys, const SummaryTable& table, int ownerSlot, int slot, int person);

}  // namespace kelvra::calc
