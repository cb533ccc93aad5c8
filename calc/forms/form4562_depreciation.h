// The depreciation the Forms 4562 give the form they hang from: line 20 of each, as its routine
// published it, summed over the copies attached to one copy of the parent.
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

Amount AttachedForm4562Depreciation(core::System& sys, std::uint8_t parentType, int parentCopy);

}  // namespace kelvra::calc
