// The 1994 figures of next year's estimated tax (the 1994 Form 1040-ES worksheet), beside
// the 1993 law the rest of calc/tax holds: the standard deduction, the self-employment tax,
// and the rules of the required annual payment. The 1994 rate schedules and exemption
// amount live with their 1993 counterparts (rate_schedules.h, exemptions.h).
#pragma once

#include <cstdint>

#include "calc/amount.h"

namespace kelvra::calc {

// 1994 standard deduction: $3,800 single, $6,350 married filing jointly or qualifying
// widow(er), $3,175 married filing separately, $5,600 head of household; $950 more for each
// 65-or-older or blind box of a single person or head of household, $750 for the others.
inline constexpr Amount kStandardDeduction1994Single = 380'000;
inline constexpr Amount kStandardDeduction1994Joint = 635'000;
inline constexpr Amount kStandardDeduction1994Separate = 317'500;
inline constexpr Amount kStandardDeduction1994HeadOfHousehold = 560'000;
inline constexpr Amount kAgeBlindBox1994Unmarried = 95'000;
inline constexpr Amount kAgeBlindBox1994Married = 75'000;

// The status's base plus its amount a box; any status other than '1', '3' and '4' takes the
// joint figures.
Amount StandardDeduction1994(char filingStatus, std::int32_t ageBlindBoxes);

// 1994 self-employment tax: the social security part (12.4%) on net earnings up to the 1994
// wage base of $60,600, the Medicare part (2.9%) on all of them (1994 has no Medicare base);
// net earnings are 92.35% of the profit, and none is due below $400 of net earnings.
inline constexpr Amount kSocialSecurityBase1994 = 6'060'000;
Amount SelfEmploymentTax1994(Amount profit, char roundToDollars);

// The required annual payment: 90% of the 1994 tax (two-thirds for a farmer or fisherman),
// or the 1993 tax if smaller, 110% of it when the 1993 adjusted gross income was above
// $150,000 ($75,000 married filing separately) and the person is not a farmer or fisherman.
inline constexpr std::int32_t kEstimatedTaxRate = 9000;
inline constexpr Amount kPriorYearHighIncome = 15'000'000;
inline constexpr Amount kPriorYearHighIncomeSeparate = 7'500'000;
inline constexpr std::int32_t kPriorYearHighIncomeRate = 11000;
Amount CurrentYearRequirement(Amount estimatedTax, bool farmer, char roundToDollars);
Amount PriorYearRequirement(Amount priorTax, Amount priorIncome, char filingStatus, bool farmer, char roundToDollars);

// No estimated payments are required when the tax less the withholding is below $500.
inline constexpr Amount kEstimatedPaymentFloor = 50'000;

// The four installments of the amount to pay, a quarter each, the 1993 overpayment applied
// to the first of them and what is left of it to the next.
struct Installments {
  Amount each = 0;  // one-fourth of the amount to pay
  Amount payment[4] = {0, 0, 0, 0};
};
Installments FigureInstallments(Amount toPay, Amount overpaymentApplied, char roundToDollars);

}  // namespace kelvra::calc
