// The deduction for exemptions: so much per exemption, reduced by 2% for each $2,500 ($1,250
// married filing separately) or part of it by which income passes the status threshold.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/amount.h"

namespace kelvra::calc {

// A year's amount per exemption and the incomes from which it is phased out.
struct ExemptionRules {
  Amount perExemption;
  bool phasedOut;  // false: the full amount whatever the income
  Amount single, separate, headOfHousehold, joint;  // thresholds; joint also for qualifying widow(er)
};

inline constexpr ExemptionRules kExemptions1993{235'000, true, 10'845'000, 8'135'000, 13'560'000, 16'270'000};
inline constexpr ExemptionRules kExemptions1994{245'000, true, 11'180'000, 8'385'000, 13'975'000, 16'770'000};

// The rules of a tax year from 1988 to 1994, for the comparisons and the estimate; none for
// another year.
std::optional<ExemptionRules> ExemptionRulesFor(int year);

// The threshold of a filing status: '1' single, '3' separate, '4' head of household, any
// other value the joint one.
Amount PhaseoutThreshold(const ExemptionRules& rules, char filingStatus);

// The number of phase-out steps of an income's excess over the threshold: the excess in
// $2,500 parts ($1,250 for status '3'), any fraction of a part (even one cent) counting as a
// whole part; 0 for an excess that is not positive.
std::int32_t PhaseoutSteps(char filingStatus, Amount excess);

// per x count, less 2% a step (rounded to whole dollars), never below 0.
Amount ExemptionsAfterPhaseout(char filingStatus, Amount perExemption, Amount income, std::int32_t count,
                               Amount threshold);

// The deduction for exemptions worksheet of a 1993 return.
struct ExemptionsWorksheet {
  Amount full;          // exemptions x $2,350
  Amount income;        // adjusted gross income
  Amount threshold;     // of the status
  Amount excess;        // income - threshold, not below 0
  std::int32_t percent; // the reduction percentage in hundredths (1600 for eight steps)
  Amount reduction;
  Amount deduction;     // what the return deducts for exemptions
};

// The worksheet for a count of exemptions and an income; an excess above $122,500 ($61,250
// for status '3') leaves no deduction.
ExemptionsWorksheet ComputeExemptionsWorksheet(char filingStatus, std::int32_t count, Amount income,
                                               char roundToDollars);

// Whether a 1993 return without the worksheet needs one: exemptions claimed and income above
// the status threshold.
bool NeedsExemptionsWorksheet(char filingStatus, std::int32_t count, Amount income);

// The deduction for exemptions without a worksheet: count x $2,350.
Amount FullExemptions(std::int32_t count);

}  // namespace kelvra::calc
