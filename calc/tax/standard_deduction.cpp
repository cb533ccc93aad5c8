#include "calc/tax/standard_deduction.h"

#include <algorithm>

namespace kelvra::calc {

namespace {

constexpr Amount kDependentMinimum = 60'000;    // $600
constexpr Amount kBoxUnmarried = 90'000;        // $900 a box, single or head of household
constexpr Amount kBoxMarried = 70'000;          // $700 a box, the other statuses
constexpr int kTaxYear = 93;
constexpr int kAge = 65;

bool Blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

// The two-digit year of a "MM-DD-YY" date, read as the C library reads a number: leading
// blanks, then digits up to the first other character.
int BirthYear(std::string_view date) {
  const std::string_view part = date.size() > 6 ? date.substr(6, 2) : std::string_view{};
  std::size_t i = 0;
  while (i < part.size() && part[i] == ' ') ++i;
  int v = 0;
  for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) v = 10 * v + (part[i] - '0');
  return v;
}

bool SixtyFive(std::string_view date) { return kTaxYear - BirthYear(date) >= kAge; }

}  // namespace

std::optional<bool> SixtyFiveOrOlder(std::string_view birthDate) {
  if (Blank(birthDate)) return std::nullopt;
  return SixtyFive(birthDate);
}

AgeBlindResult AgeBlindBoxes(const AgeBlindFacts& facts) {
  AgeBlindResult r{facts.boxes, facts.spouseExemption, 0};
  if (facts.filingStatus == '3' && !facts.spouseExemptionSupplied) {
    r.spouseExemption = false;
    r.boxes.spouse65 = false;
    r.boxes.spouseBlind = false;
  }
  if (!Blank(facts.yourBirthDate)) r.boxes.you65 = SixtyFive(facts.yourBirthDate);
  if (!Blank(facts.spouseBirthDate)) r.boxes.spouse65 = SixtyFive(facts.spouseBirthDate) && r.spouseExemption;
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
