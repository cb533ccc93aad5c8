// The second half of the main computation, shared by Forms 1040 and 1040A: taxable income and
// the tax, then credits, other taxes, payments and the refund or the amount owed. The first
// half (income, adjustments, adjusted gross income and the totals of the supporting forms) has
// run before either is called.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

// The age and blindness boxes, the deduction, exemptions, taxable income and the tax with
// Forms 8615, 8814 and 4972 (Form 1040 lines 33a to 40).
void ComputeTaxLines(core::System& sys);

// Credits, other taxes, payments, the overpayment, the refund and the amount owed (lines 41
// to 65).
void ComputeCreditsAndPayments(core::System& sys);

}  // namespace kelvra::calc
