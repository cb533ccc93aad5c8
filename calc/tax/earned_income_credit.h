// The earned income credit as the 1993 tables give it: a credit rate on the first $7,750 of
// income, the maximum up to $12,200, then a phase-out rate on the income above $12,200, and
// nothing from $23,050 on. The tables are built on $50 brackets, so an income counts as the
// midpoint of its bracket.
#pragma once

#include <cstdint>

#include "calc/amount.h"

namespace kelvra::calc {

// A credit's two rates in hundred-thousandths (0.185 is 18,500), so that the arithmetic on
// cents stays exact.
struct EicRates {
  std::int64_t credit;
  std::int64_t phaseOut;
};

inline constexpr EicRates kBasicRatesOneChild{18'500, 13'210};
inline constexpr EicRates kBasicRatesTwoChildren{19'500, 13'930};
inline constexpr EicRates kHealthInsuranceRates{6'000, 4'285};
inline constexpr EicRates kChildBornThisYearRates{5'000, 3'570};

inline constexpr Amount kEicMaximumFrom = 775'000;   // $7,750
inline constexpr Amount kEicPhaseOutFrom = 1'220'000;  // $12,200
inline constexpr Amount kEicIncomeLimit = 2'305'000;   // $23,050

// The credit on an income (in cents) in whole dollars: 0 for a married person filing
// separately (filing status '3'), for an income not above 0 and for one of $23,050 or more
// (the credit needs both earned income and adjusted gross income below $23,050). The
// amount is figured on the bracket's midpoint, truncated to cents, then rounded to whole
// dollars whatever the preparer's rounding.
Amount EICAmount(Amount income, EicRates rates, char filingStatus);

}  // namespace kelvra::calc
