// Form 3800, the general business credit: the year's business credits with the carryovers and
// the passive activity credits allowed, limited by the tax. The credit may not take the net
// income tax below the greater of the tentative minimum tax and 25% of the net regular tax
// above $25,000. Line 16 goes to Form 1040 line 44.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// Lines 13 to 15: how much of the net income tax (the net regular tax plus the alternative
// minimum tax) the credit may take.
Amount BusinessCreditLimit(Amount netRegularTax, Amount tentativeMinimumTax, Amount minimumTax, char roundToDollars);

void CalcForm3800(core::System& sys, int copy);

}  // namespace kelvra::calc
