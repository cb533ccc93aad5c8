// The Schedule A supporting list: the rows behind one Schedule A line that takes a list. Each
// copy totals its rows and publishes the total; the schedule's line is the sum of the lists
// that hang from it.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

void CalcScheduleAList(core::System& sys, int copy);

// The published totals of the lists hanging from `field` of Schedule A, or nothing when no
// list hangs there (the line is then typed).
std::optional<Amount> ScheduleAListTotal(const core::System& sys, std::uint8_t field);

}  // namespace kelvra::calc
