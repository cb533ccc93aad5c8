// The 1994 estimated tax worksheet: next year's tax figured with the 1994 law from the
// preparer's estimates, each carried from the 1993 return until he overrides it, the
// required annual payment and the four installments of the payment vouchers.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

void CalcEstimatedTaxWorksheet(core::System& sys, int);

}  // namespace kelvra::calc
