// The Schedule E page 2 worksheet, one copy for each K-1 record: the record's activity, what
// Form 8582 allowed of a passive loss and what it carries to 1994, and the record's figures in
// the page's columns.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcScheduleE2Worksheet(core::System& sys, int copy);

// Gives a return with Schedule E page 2 one worksheet for each K-1 record: the missing ones
// are added and those past the last record go.
void SettleScheduleE2Worksheets(core::System& sys);

}  // namespace kelvra::calc
