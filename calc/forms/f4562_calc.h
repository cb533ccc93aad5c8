// Form 4562, one copy per activity: its attached assets depreciated and assembled on the form's
// lines, and line 20 published per copy for the form it hangs from.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcForm4562(core::System& sys, int copy);

}  // namespace kelvra::calc
