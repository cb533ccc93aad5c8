// Form 2106, one copy for each employee of the return (the taxpayer, the spouse): the
// expenses of Part I less the reimbursements the employer did not report as wages, meals and
// entertainment at 80%, the vehicles of Part II, and the figures published for Form 1040
// line 7 (reimbursements beyond the expenses) and Schedule A line 19 (line 10).
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcForm2106(core::System& sys, int copy);

}  // namespace kelvra::calc
