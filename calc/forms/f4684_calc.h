// Form 4684, casualties and thefts. Personal-use property: each item's loss (the smaller of
// its basis and its fall in value, less reimbursements) with the $100 floor per item, the
// gains where reimbursements exceed the basis, and the net loss beyond 10% of adjusted gross
// income for Schedule A or the net gain for Schedule D. Business and income-producing
// property: each property's gain or loss without floors, netted by holding period into the
// ordinary gain or loss and the section 1231 gain of Form 4797 and the income-producing
// losses of Schedule A line 20.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The part of each item's loss that is not deductible.
inline constexpr Amount kCasualtyFloor = 10'000;
// The share of adjusted gross income, in hundredths of a percent, that the net loss must pass.
inline constexpr std::int32_t kCasualtyIncomeRate = 1000;

void CalcForm4684(core::System& sys, int copy);

// The casualty and theft losses of income-producing property (lines 32 and 38b), which
// Schedule A deducts among the miscellaneous deductions; 0 without the form.
Amount IncomeProducingCasualtyLoss(core::System& sys);

}  // namespace kelvra::calc
