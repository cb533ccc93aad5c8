// Form 2441 and Schedule 2 of Form 1040A: the child and dependent care credit and the
// dependent care benefits an employer paid. Both forms keep their lines in the same places,
// so one computation serves both; each entry point computes its own form.
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

void CalcForm2441(core::System& sys, int);
void CalcSchedule2(core::System& sys, int);

// The credit's decimal amount for an adjusted gross income, in hundredths of a percent:
// 3000 up to $10,000, one point less for each $2,000 or part of it above that, and 2000
// above $28,000.
std::int32_t CareCreditRate(Amount adjustedGrossIncome);

}  // namespace kelvra::calc
