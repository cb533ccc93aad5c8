#include "calc/tax/standard_deduction.h"

#include <algorithm>

#include "calc/tax/birth_dates.h"

namespace kelvra::calc {

namespace {

constexpr Amount kDependentMinimum = 60'000;    // $600
constexpr Amount kBoxUnmarried = 90'000;        // $900 a box, single or head of household
constexpr Amount kBoxMarried = 70'000;          // $700 a box, the other statuses

}  // namespace

std::optional<bool> SixtyFiveOrOlder(std::string_view birthDate) {
  const std::optional<BirthDate> born = ReadBirthDate(birthDate);
  if (!born) return std::nullopt;
  return SixtyFiveByYearEnd(*born);
}

AgeBlindResult AgeBlindBoxes(const AgeBlindFacts& facts) {
  AgeBlindResult r{facts.boxes, facts.spouseExemption, 0};
  if (facts.filingStatus == '3' && !facts.spouseExemptionSupplied) {
    r.spouseExemption = false;
    r.boxes.spouse65 = false;
    r.boxes.spouseBlind = false;
  }
  if (const std::optional<bool> you = SixtyFiveOrOlder(facts.yourBirthDate)) r.boxes.you65 = *you;
  // On a joint return the spouse's box counts even for a spouse another can claim, who has no
  // exemption of line 6b.
  const bool spouseCounts = r.spouseExemption || facts.filingStatus == '2';
  if (const std::optional<bool> spouse = SixtyFiveOrOlder(facts.spouseBirthDate)) {
    r.boxes.spouse65 = *spouse && spouseCounts;
  }
  r.count = r.boxes.Count();
  return r;
}

Amount BaseStandardDeduction(char filingStatus) {
  switch (filingStatus) {
    case '1': return 370'000;
    case '2':
    case '5': return 620'000;
    case '3': return 310'000;
    case '4': return 545'000;
    default: return 0;
  }
}

Amount StandardDeduction(const StandardDeductionFacts& facts) {
  if (facts.spouseItemizes) return 0;
  Amount base = BaseStandardDeduction(facts.filingStatus);
  if (facts.youDependent || facts.spouseDependent) {
    const std::int64_t earned = static_cast<std::int64_t>(facts.yourEarnedIncome) + facts.spouseEarnedIncome;
    base = static_cast<Amount>(std::max<std::int64_t>(kDependentMinimum, std::min<std::int64_t>(base, earned)));
  }
  const bool unmarried = facts.filingStatus == '1' || facts.filingStatus == '4';
  return base + facts.ageBlindCount * (unmarried ? kBoxUnmarried : kBoxMarried);
}

DeductionChoice ChooseDeduction(Amount itemized, Amount standard) {
  if (itemized >= standard) return {itemized, itemized > 0};
  return {standard, false};
}

}  // namespace kelvra::calc
