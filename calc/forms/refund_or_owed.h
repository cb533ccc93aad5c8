// The end of every main form: the overpayment, the part of it applied to next year's
// estimated tax, the refund or the amount owed with the estimated tax penalty, and the
// direct-deposit account codes.
#pragma once

#include "calc/amount.h"
#include "calc/main_lines.h"

namespace kelvra::calc {

// Lines 61 to 65 of Form 1040 (and the matching lines of Forms 1040A and 1040EZ) from the
// total tax and the total payments.
void ComputeRefundOrAmountOwed(MainLines& m, Amount totalTax, Amount totalPayments);

// Leaves each direct-deposit account code only when it is the one code that place takes.
void KeepKnownDepositCodes(MainLines& m);

}  // namespace kelvra::calc
