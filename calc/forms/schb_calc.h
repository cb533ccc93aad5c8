// Schedule B and Form 1040A Schedule 1: interest and dividends from the payer rows, the
// attached interest and dividend lists and the K-1 records, to lines 8a, 8b and 9 of the main
// form; Schedule B's capital gain distributions for line 14 or Schedule D.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcScheduleB(core::System& sys, int copy);
void CalcSchedule1(core::System& sys, int copy);

}  // namespace kelvra::calc
