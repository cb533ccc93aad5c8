// Form 6252, one copy per installment sale: the gross profit and contract price of the year
// of sale, the gross profit percentage, the installment sale income of the payments received,
// its recapture part, and the gain published for Schedule D or Form 4797.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcForm6252(core::System& sys, int copy);

}  // namespace kelvra::calc
