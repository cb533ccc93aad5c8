#include "calc/tax/exemptions.h"

#include <algorithm>
#include <array>

#include "calc/rounding.h"

namespace kelvra::calc {

namespace {

constexpr Amount kStep = 250'000;          // $2,500
constexpr Amount kSeparateStep = 125'000;  // $1,250
constexpr std::int32_t kStepRate = 200;    // 2% a step
constexpr Amount kLastExcess = 12'250'000;          // $122,500: 49 steps, more takes everything
constexpr Amount kLastSeparateExcess = 6'125'000;   // $61,250

struct YearRules {
  int year;
  ExemptionRules rules;
};

constexpr std::array<YearRules, 7> kYears{{
    {1988, {195'000, false, 0, 0, 0, 0}},
    {1989, {200'000, false, 0, 0, 0, 0}},
    {1990, {205'000, false, 0, 0, 0, 0}},
    {1991, {215'000, true, 10'000'000, 7'500'000, 12'500'000, 15'000'000}},
    {1992, {230'000, true, 10'525'000, 7'895'000, 13'155'000, 15'790'000}},
    {1993, kExemptions1993},
    {1994, kExemptions1994},
}};

Amount Clamp(std::int64_t v) {
  return static_cast<Amount>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

std::optional<ExemptionRules> ExemptionRulesFor(int year) {
  for (const YearRules& y : kYears)
    if (y.year == year) return y.rules;
  return std::nullopt;
}

Amount PhaseoutThreshold(const ExemptionRules& rules, char filingStatus) {
  switch (filingStatus) {
    case '1': return rules.single;
    case '3': return rules.separate;
    case '4': return rules.headOfHousehold;
    default: return rules.joint;
  }
}

std::int32_t PhaseoutSteps(char filingStatus, Amount excess) {
  if (excess <= 0) return 0;
  // Counted in whole cents: any part of a step, however small, is a step.
  const std::int64_t step = filingStatus == '3' ? kSeparateStep : kStep;
  return static_cast<std::int32_t>((std::int64_t{excess} + step - 1) / step);
}

Amount ExemptionsAfterPhaseout(char filingStatus, Amount perExemption, Amount income, std::int32_t count,
                               Amount threshold) {
  const Amount full = Clamp(static_cast<std::int64_t>(perExemption) * count);
  const Amount excess = Clamp(static_cast<std::int64_t>(income) - threshold);
  if (excess <= 0) return full;
  const std::int32_t steps = PhaseoutSteps(filingStatus, excess);
  const Amount reduction = ApplyRate(full, steps * kStepRate, 'Y');
  return std::max<Amount>(0, Clamp(static_cast<std::int64_t>(full) - reduction));
}

ExemptionsWorksheet ComputeExemptionsWorksheet(char filingStatus, std::int32_t count, Amount income,
                                               char roundToDollars) {
  ExemptionsWorksheet w{};
  w.full = FullExemptions(count);
  w.income = income;
  w.threshold = PhaseoutThreshold(kExemptions1993, filingStatus);
  w.excess = std::max<Amount>(0, Clamp(static_cast<std::int64_t>(income) - w.threshold));
  if (w.excess > (filingStatus == '3' ? kLastSeparateExcess : kLastExcess)) return w;  // nothing left
  if (w.excess == 0) {
    w.deduction = w.full;
    return w;
  }
  const std::int32_t steps = PhaseoutSteps(filingStatus, w.excess);
  w.percent = steps * kStepRate;
  w.reduction = ApplyRate(w.full, w.percent, roundToDollars);
  w.deduction = std::max<Amount>(0, w.full - w.reduction);
  return w;
}

bool NeedsExemptionsWorksheet(char filingStatus, std::int32_t count, Amount income) {
  return count > 0 && income > PhaseoutThreshold(kExemptions1993, filingStatus);
}

Amount FullExemptions(std::int32_t count) {
  return Clamp(static_cast<std::int64_t>(kExemptions1993.perExemption) * count);
}

}  // namespace kelvra::calc
