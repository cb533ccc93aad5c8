// Form 1040EZ: wages and interest, the amount for a single or joint filer without dependents
// in place of the deduction and exemptions, the Tax Table tax, withholding, and the refund
// or the amount owed.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcForm1040EZ(core::System& sys, int copy);

}  // namespace kelvra::calc
