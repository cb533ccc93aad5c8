// The depreciation an activity takes from the Forms 4562 attached to it: each form publishes
// its line 20, and the schedule's depreciation line is their sum.
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// Line 20 of every Form 4562 attached to copy `copy` of the form type `parentType`.
Amount AttachedForm4562Depreciation(core::System& sys, std::uint8_t parentType, int copy);

}  // namespace kelvra::calc
