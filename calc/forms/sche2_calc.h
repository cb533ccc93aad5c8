// Schedule E page 2: the partnerships and S corporations (Part II) and the estates and trusts
// (Part III) of the K-1 records, each record a row with its passive loss allowed by Form 8582,
// its passive income and its nonpassive figures; the REMICs as typed (Part IV); the summary
// with page 1's line 26 on line 40, and this page's part of it on Form 1040 line 18.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcSchedulePage2(core::System& sys, int copy);

}  // namespace kelvra::calc
