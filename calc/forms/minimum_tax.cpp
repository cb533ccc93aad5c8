#include "calc/forms/minimum_tax.h"

#include <algorithm>

#include "calc/rounding.h"

namespace kelvra::calc {

namespace {

namespace f = forms::f6251;

constexpr std::int32_t kMedicalFloorRate = 1000;     // 10% of adjusted gross income
constexpr std::int32_t kLossDeductionLimit = 9000;   // 90% of the income before it
constexpr std::int32_t kForeignCreditLimit = 9000;   // 90% of the tentative minimum tax
constexpr std::int32_t kPhaseOutRate = 2500;         // 25%
constexpr std::int32_t kLowerRate = 2600;
constexpr std::int32_t kUpperRate = 2800;
constexpr Amount kSeparateAdditionStart = 16'500'000;
constexpr Amount kSeparateAdditionCap = 2'250'000;

struct Exemption {
  Amount amount;
  Amount threshold;
};

constexpr bool IsSeparate(char filingStatus) { return filingStatus == '3'; }

constexpr Exemption ExemptionOf(char filingStatus) {
  switch (filingStatus) {
    case '2': case '5': return {4'500'000, 15'000'000};
    case '3': return {2'250'000, 7'500'000};
    default: return {3'375'000, 11'250'000};
  }
}

constexpr Amount LowerRateBand(char filingStatus) { return IsSeparate(filingStatus) ? 8'750'000 : 17'500'000; }

Amount NotBelowZero(Amount a) { return std::max<Amount>(a, 0); }

// Part I: what the regular tax deducted that the minimum tax does not, and the preferences.
Amount PutAdjustments(const MinimumTaxFacts& facts, MinimumTaxWork& w, char round) {
  if (facts.itemized) {
    w.Put(f::L1, 0);
    const Amount atTenPercent = NotBelowZero(facts.medicalExpenses - ApplyRate(facts.adjustedGrossIncome, kMedicalFloorRate, round));
    w.Put(f::L2, NotBelowZero(facts.medicalDeduction - atTenPercent));
    w.Put(f::L3, facts.taxes);
    w.Put(f::L4, facts.mortgageInterest);
    w.Put(f::L5, facts.miscellaneous);
  } else {
    w.Put(f::L1, facts.standardDeduction);
    for (const f::Field line : {f::L2, f::L3, f::L4, f::L5}) w.Put(line, 0);
  }
  w.Put(f::L6, -facts.taxRefund);
  w.Put(f::L8, facts.depreciation);
  w.Put(f::L9, facts.k1AdjustedGain + w.Get(f::L9_OWN));
  w.Put(f::L12, facts.beneficiaries);
  w.Put(f::L14, facts.olderDepreciation);
  const Amount k1 = w.Put(f::L15_K1, facts.k1OtherItems);
  w.Put(f::L15, k1 + w.Get(f::L15_OWN));
  Amount total = 0;
  for (const f::Field line : {f::L1, f::L2, f::L3, f::L4, f::L5, f::L6, f::L7, f::L8, f::L9, f::L10, f::L11, f::L12,
                              f::L13, f::L14, f::L15}) {
    total += w.Get(line);
  }
  return w.Put(f::L16, total);
}

// Part II: alternative minimum taxable income.
Amount PutTaxableIncome(const MinimumTaxFacts& facts, MinimumTaxWork& w, Amount adjustments, char round) {
  const Amount income = w.Put(f::L17, facts.incomeAfterDeductions);
  const Amount loss = w.Put(f::L18, facts.netOperatingLoss);
  const Amount limitation = w.Put(f::L19, facts.itemizedLimitation);
  const Amount before = w.Put(f::L20, adjustments + income + loss - limitation);
  const Amount most = NotBelowZero(ApplyRate(before, kLossDeductionLimit, round));
  const Amount deduction = w.Put(f::L21, std::clamp<Amount>(w.Get(f::L21_OWN), 0, most));
  const Amount after = NotBelowZero(before - deduction);
  const Amount addition = w.Put(f::L22_SEPARATE_ADDITION, SeparateReturnAddition(facts.filingStatus, after, round));
  return w.Put(f::L22, after + addition);
}

}  // namespace

Amount SeparateReturnAddition(char filingStatus, Amount income, char roundToDollars) {
  if (!IsSeparate(filingStatus) || income <= kSeparateAdditionStart) return 0;
  return std::min(ApplyRate(income - kSeparateAdditionStart, kPhaseOutRate, roundToDollars), kSeparateAdditionCap);
}

Amount MinimumTaxExemption(char filingStatus, Amount income, char roundToDollars) {
  const Exemption e = ExemptionOf(filingStatus);
  const Amount reduction = ApplyRate(NotBelowZero(income - e.threshold), kPhaseOutRate, roundToDollars);
  return NotBelowZero(e.amount - reduction);
}

Amount TentativeMinimumTaxOn(char filingStatus, Amount amount, char roundToDollars) {
  const Amount band = LowerRateBand(filingStatus);
  if (amount <= band) return ApplyRate(NotBelowZero(amount), kLowerRate, roundToDollars);
  return ApplyRate(band, kLowerRate, roundToDollars) + ApplyRate(amount - band, kUpperRate, roundToDollars);
}

MinimumTaxResult FigureMinimumTax(const MinimumTaxFacts& facts, MinimumTaxWork& w, char round) {
  const Amount adjustments = PutAdjustments(facts, w, round);
  const Amount income = PutTaxableIncome(facts, w, adjustments, round);
  // Part III.
  const Amount exemption = w.Put(f::L23, MinimumTaxExemption(facts.filingStatus, income, round));
  const Amount subject = w.Put(f::L24, NotBelowZero(income - exemption));
  MinimumTaxResult r;
  r.beforeForeignCredit = w.Put(f::L25, TentativeMinimumTaxOn(facts.filingStatus, subject, round));
  // The credit the Forms 1116 figure may take at most 90% of the tax; one entered stands.
  const Amount credit = facts.foreignTaxCredit
                            ? w.Put(f::L26, std::min(*facts.foreignTaxCredit,
                                                     ApplyRate(r.beforeForeignCredit, kForeignCreditLimit, round)))
                            : w.Get(f::L26);
  r.tentative = w.Put(f::L27, NotBelowZero(r.beforeForeignCredit - credit));
  const Amount regular = w.Put(f::L28, NotBelowZero(facts.regularTax - facts.regularForeignTaxCredit));
  r.tax = w.Put(f::L29, NotBelowZero(r.tentative - regular));
  return r;
}

}  // namespace kelvra::calc
