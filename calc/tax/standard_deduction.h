// The 1993 standard deduction and the age and blindness boxes it counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/amount.h"

namespace kelvra::calc {

// The four boxes: you 65 or older, you blind, spouse 65 or older, spouse blind.
struct AgeBlindChecks {
  bool you65 = false;
  bool youBlind = false;
  bool spouse65 = false;
  bool spouseBlind = false;

  std::int32_t Count() const { return int{you65} + int{youBlind} + int{spouse65} + int{spouseBlind}; }
};

struct AgeBlindFacts {
  std::string_view yourBirthDate;    // "MM-DD-YY", or blank
  std::string_view spouseBirthDate;  // "MM-DD-YY", or blank
  char filingStatus = '1';
  bool spouseExemption = false;          // line 6b checked
  bool spouseExemptionSupplied = false;  // line 6b supplied from elsewhere or overridden
  AgeBlindChecks boxes;                  // as they stand
};

struct AgeBlindResult {
  AgeBlindChecks boxes;
  bool spouseExemption = false;
  std::int32_t count = 0;
};

// The boxes after a computation: the 65-or-older boxes follow the birth dates (65 or more
// when born on 1 January 1929 or earlier; the spouse's only with the spouse's exemption or on
// a joint return), a blank date leaves its box as it stands, and a married-filing-separately return
// whose spouse exemption is its own loses the spouse exemption and both spouse boxes.
AgeBlindResult AgeBlindBoxes(const AgeBlindFacts& facts);

// Whether a person born on a "MM-DD-YY" date is 65 or older by the end of the year (the day
// before the 65th birthday counts); nothing for a blank date, which tells no age.
std::optional<bool> SixtyFiveOrOlder(std::string_view birthDate);

struct StandardDeductionFacts {
  char filingStatus = '1';
  bool youDependent = false;     // someone can claim the taxpayer as a dependent
  bool spouseDependent = false;  // or the spouse
  Amount yourEarnedIncome = 0;
  Amount spouseEarnedIncome = 0;
  std::int32_t ageBlindCount = 0;
  bool spouseItemizes = false;   // married filing separately with a spouse who itemizes
};

// The base amount of a status: '1' $3,700; '2' and '5' $6,200; '3' $3,100; '4' $5,450; 0 for
// any other value.
Amount BaseStandardDeduction(char filingStatus);

// The standard deduction: the base (for a dependent, the earned income up to the base but at
// least $600), plus $900 a box for a single or head-of-household return or $700 a box for the
// others; 0 when the spouse itemizes.
Amount StandardDeduction(const StandardDeductionFacts& facts);

// Line 34 and its box: the larger of the itemized and the standard deduction (itemized when
// they are equal), the box checked when the itemized amount is taken and is above 0.
struct DeductionChoice {
  Amount deduction;
  bool itemized;
};
DeductionChoice ChooseDeduction(Amount itemized, Amount standard);

}  // namespace kelvra::calc
