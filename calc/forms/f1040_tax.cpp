#include "calc/forms/f1040_tax.h"

namespace kelvra::calc {

void ComputeTaxLines(core::System&) {}

void ComputeCreditsAndPayments(core::System&) {}

}  // namespace kelvra::calc
