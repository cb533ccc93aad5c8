// The running tax line the editor shows under the form after each recalculation: the total
// tax, the overpayment or the amount owed, and the tax bracket of the taxable income.
#pragma once

#include <string>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// "TAX = " and the total tax, then " OVERPD= " and the overpayment when there is one, else
// " OWE = " and the amount owed, each in 10 characters with two decimals; then
// " BRACKET = " and the marginal rate (a rate times 1000, whole units kept) in 4 characters
// with one decimal: 280 shows as "28.0".
std::string TaxStatusText(Amount totalTax, Amount overpaid, Amount owed, float marginalRate);

// The line for the return in memory. Form 1040EZ has no total-tax or overpayment lines of
// its own: its tax and its refund stand for them.
std::string TaxStatusTextOf(core::System& sys);

}  // namespace kelvra::calc
