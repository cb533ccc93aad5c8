// The recapture of credit worksheet: the investment credit of up to four properties that
// stopped being qualified property before the end of their recapture period, the part of it
// recaptured by the full years each was held, and the recapture tax for Form 1040 line 49.
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// A property's recapture class: 3-year property, or any other (5-year) recovery property.
inline constexpr std::int32_t kThreeYearClass = 3;
inline constexpr std::int32_t kFiveYearClass = 5;
// The rate of credit taken when none is entered: 10%, in hundredths of a percent.
inline constexpr std::int32_t kRegularCreditRate = 1000;

// The share of the basis that was qualified investment: 60% for 3-year property, 100% for
// the others (hundredths of a percent).
std::int32_t QualifiedInvestmentPercent(std::int32_t recoveryClass);

// The part of the credit recaptured after that many full years: 3-year property 100, 66 and
// 33%, other property 100, 80, 60, 40 and 20%, then nothing.
std::int32_t RecapturePercent(std::int32_t recoveryClass, std::int32_t fullYears);

void CalcRecaptureWorksheet(core::System& sys, int copy);

}  // namespace kelvra::calc
