#include "calc/tax/estimate_1994.h"

#include <algorithm>

#include "calc/forms/schse_calc.h"
#include "calc/rounding.h"

namespace kelvra::calc {

Amount StandardDeduction1994(char filingStatus, std::int32_t ageBlindBoxes) {
  switch (filingStatus) {
    case '1': return kStandardDeduction1994Single + ageBlindBoxes * kAgeBlindBox1994Unmarried;
    case '4': return kStandardDeduction1994HeadOfHousehold + ageBlindBoxes * kAgeBlindBox1994Unmarried;
    case '3': return kStandardDeduction1994Separate + ageBlindBoxes * kAgeBlindBox1994Married;
    default: return kStandardDeduction1994Joint + ageBlindBoxes * kAgeBlindBox1994Married;
  }
}

Amount SelfEmploymentTax1994(Amount profit, char roundToDollars) {
  if (profit <= 0) return 0;
  const Amount earnings = ApplyRate(profit, kNetEarningsRate, roundToDollars);
  if (earnings < kNetEarningsMinimum) return 0;
  return ApplyRate(std::min(earnings, kSocialSecurityBase1994), kSocialSecurityPartRate, roundToDollars) +
         ApplyRate(earnings, kMedicarePartRate, roundToDollars);
}

Amount CurrentYearRequirement(Amount estimatedTax, bool farmer, char roundToDollars) {
  if (!farmer) return ApplyRate(estimatedTax, kEstimatedTaxRate, roundToDollars);
  // Two-thirds, rounded half up to the cent.
  const std::int64_t twice = 2 * static_cast<std::int64_t>(estimatedTax);
  return RoundAmount(static_cast<Amount>((twice + (twice >= 0 ? 1 : -1)) / 3), roundToDollars);
}

Amount PriorYearRequirement(Amount priorTax, Amount priorIncome, char filingStatus, bool farmer, char roundToDollars) {
  const Amount threshold = filingStatus == '3' ? kPriorYearHighIncomeSeparate : kPriorYearHighIncome;
  if (farmer || priorIncome <= threshold) return priorTax;
  return ApplyRate(priorTax, kPriorYearHighIncomeRate, roundToDollars);
}

Installments FigureInstallments(Amount toPay, Amount overpaymentApplied, char roundToDollars) {
  Installments r;
  if (toPay <= 0) return r;
  r.each = ApplyRate(toPay, 2500, roundToDollars);
  Amount credit = std::max<Amount>(overpaymentApplied, 0);
  for (Amount& payment : r.payment) {
    const Amount used = std::min(credit, r.each);
    payment = r.each - used;
    credit -= used;
  }
  return r;
}

}  // namespace kelvra::calc
