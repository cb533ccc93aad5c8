#include "calc/tax/lump_sum_tax.h"

#include <algorithm>

#include "calc/rounding.h"
#include "calc/tax/tax_on_income.h"

namespace kelvra::calc {

namespace {

constexpr std::int32_t kCapitalGainRate = 2000;  // 20%
constexpr Amount kAllowanceLimit = 7'000'000;    // $70,000: no allowance from here
constexpr Amount kAllowanceMax = 1'000'000;      // $10,000
constexpr Amount kAllowanceFloor = 2'000'000;    // $20,000
constexpr std::int32_t kHalf = 5000;
constexpr std::int32_t kAllowanceCut = 2000;     // 20% of the excess

Amount NotBelowZero(Amount a) { return std::max<Amount>(0, a); }

// years x the tax on 1/years of an amount: the five-year option at the 1993 single rates, the
// ten-year option at the 1986 rates.
Amount AveragedTax(AveragingYears years, Amount amount, char roundToDollars) {
  const bool five = years == AveragingYears::kFive;
  const Amount part = ApplyRate(amount, five ? 2000 : 1000, roundToDollars);
  const Amount tax = TaxOnIncome(part, five ? kTaxSingle1993 : kTaxLumpSum, '1', roundToDollars);
  return tax * static_cast<Amount>(years);
}

}  // namespace

Amount CapitalGainPartTax(Amount capitalGain, char roundToDollars) {
  return ApplyRate(capitalGain, kCapitalGainRate, roundToDollars);
}

Amount MinimumDistributionAllowance(Amount total, char roundToDollars) {
  if (total >= kAllowanceLimit) return 0;
  const Amount half = std::min(kAllowanceMax, ApplyRate(total, kHalf, roundToDollars));
  const Amount cut = ApplyRate(NotBelowZero(total - kAllowanceFloor), kAllowanceCut, roundToDollars);
  return NotBelowZero(half - cut);
}

AveragingTax ComputeAveragingTax(AveragingYears years, Amount total, Amount estateTax, Amount annuity,
                                 char roundToDollars) {
  AveragingTax t{};
  t.allowance = MinimumDistributionAllowance(total, roundToDollars);
  t.taxable = NotBelowZero(total - t.allowance - estateTax);
  t.tax = AveragedTax(years, t.taxable, roundToDollars);
  t.net = t.tax;
  if (annuity == 0) return t;
  t.annuityRatio = RatioBP(annuity, total);
  t.annuityAllowance = ApplyRate(t.allowance, t.annuityRatio, roundToDollars);
  t.annuityTaxable = NotBelowZero(annuity - t.annuityAllowance);
  t.annuityTax = AveragedTax(years, t.annuityTaxable, roundToDollars);
  t.net = t.tax - t.annuityTax;
  return t;
}

Amount ApplyRecipientShare(Amount tax, std::int32_t sharePercent, char roundToDollars) {
  if (sharePercent < 1 || sharePercent > 99) return tax;
  return ApplyRate(tax, sharePercent * 100, roundToDollars);
}

}  // namespace kelvra::calc
