// The tax on a lump-sum distribution from a retirement plan (Form 4972): 20% on the capital
// gain part, and the ordinary part taxed as if received over five years at the 1993 single
// rates or over ten years at the 1986 rates.
#pragma once

#include <cstdint>

#include "calc/amount.h"

namespace kelvra::calc {

// The capital gain part's tax: 20%.
Amount CapitalGainPartTax(Amount capitalGain, char roundToDollars);

// The minimum distribution allowance of a total taxable amount: the smaller of $10,000 and
// half of it, less 20% of what passes $20,000, not below 0; none from $70,000.
Amount MinimumDistributionAllowance(Amount total, char roundToDollars);

// The averaging computations.
enum class AveragingYears : std::uint8_t { kFive = 5, kTen = 10 };

struct AveragingTax {
  Amount allowance;         // minimum distribution allowance of the total
  Amount taxable;           // total - allowance - estate tax, not below 0
  Amount tax;               // years x the tax on 1/years of it
  std::int32_t annuityRatio;   // annuity / total, in ten-thousandths
  Amount annuityAllowance;  // the allowance's share of the annuity
  Amount annuityTaxable;
  Amount annuityTax;        // years x the tax on 1/years of it
  Amount net;               // tax - annuity tax
};

// One averaging option for a total taxable amount (ordinary part and death-benefit
// adjustments, the annuity's value included), the federal estate tax on it and the value of
// an annuity bought with part of it (0 when none).
AveragingTax ComputeAveragingTax(AveragingYears years, Amount total, Amount estateTax, Amount annuity,
                                 char roundToDollars);

// A share of the distribution between 1 and 99 percent scales the tax; any other share
// leaves it whole.
Amount ApplyRecipientShare(Amount tax, std::int32_t sharePercent, char roundToDollars);

}  // namespace kelvra::calc
