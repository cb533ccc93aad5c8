// The royalties of the K-1 records (line 4c of a partnership's or S corporation's K-1, and
// an estate's or trust's) are reported on Schedule E page 1 as royalty properties of their
// own: the calculation keeps Schedule E copies of its own for them, each record a property
// column with the entity's name as its description and its royalties on line 4, nonpassive
// (portfolio income). Those copies carry a description of their own and are refilled on every
// run, added when more records have royalties and taken out when fewer do; the preparer's own
// copies are never touched.
#pragma once

#include <string_view>

#include "core/form_copy.h"
#include "core/system.h"

namespace kelvra::calc {

// The description the calculation gives its Schedule E copies for K-1 royalties.
inline constexpr std::string_view kK1RoyaltiesDescription = "K-1 royalties";

// Whether a Schedule E copy is one the calculation keeps for K-1 royalties.
bool IsK1RoyaltiesCopy(const core::FormCopy& copy);

// Adds, refills, empties and takes out the calculation's Schedule E copies so that each K-1
// record with royalties stands in one of their property columns; run before the Schedule E
// copies are computed.
void SettleK1RoyaltyProperties(core::System& sys);

}  // namespace kelvra::calc
