// The capital loss carryover worksheet: the short-term and the long-term loss carried to
// 1994, from Schedule D's results and Form 1040 line 35.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcCapitalLossCarryover(core::System& sys, int);

}  // namespace kelvra::calc
