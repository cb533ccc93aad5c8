#include "calc/tax/lump_sum_tax.h"

#include <gtest/gtest.h>

namespace kelvra::calc {
namespace {

constexpr Amount Dollars(double d) { return static_cast<Amount>(d * 100.0 + (d < 0 ? -0.5 : 0.5)); }

TEST(MinimumDistributionAllowance, IsHalfUpToTenThousandLessAFifthOverTwentyThousand) {
  const struct {
    Amount total, allowance;
  } cases[] = {
      {Dollars(10'000), Dollars(5'000)},  {Dollars(20'000), Dollars(10'000)},
      {Dollars(30'000), Dollars(8'000)},  {Dollars(60'000), Dollars(2'000)},
      {Dollars(69'999.99), 0},            {Dollars(70'000), 0},
      {0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(MinimumDistributionAllowance(c.total, 'N'), c.allowance) << c.total;
}

TEST(AveragingTax, TaxesAFifthAtTheSingleRatesOrATenthAtTheOldRates) {
  AveragingTax t = ComputeAveragingTax(AveragingYears::kFive, Dollars(30'000), 0, 0, 'N');
  EXPECT_EQ(t.allowance, Dollars(8'000));
  EXPECT_EQ(t.taxable, Dollars(22'000));
  EXPECT_EQ(t.tax, Dollars(3'300));  // 5 x 15% of $4,400
  EXPECT_EQ(t.net, Dollars(3'300));

  t = ComputeAveragingTax(AveragingYears::kTen, Dollars(30'000), 0, 0, 'N');
  EXPECT_EQ(t.tax, Dollars(2'521));  // 10 x ($130.90 + 12% of $1,010)

  t = ComputeAveragingTax(AveragingYears::kFive, Dollars(30'000), Dollars(1'000), 0, 'N');
  EXPECT_EQ(t.taxable, Dollars(21'000));  // less the estate tax
  EXPECT_EQ(t.tax, Dollars(3'150));
}

TEST(AveragingTax, TakesTheAnnuitysShareOut) {
  const AveragingTax t = ComputeAveragingTax(AveragingYears::kFive, Dollars(30'000), 0, Dollars(10'000), 'N');
  EXPECT_EQ(t.annuityRatio, 3333);
  EXPECT_EQ(t.annuityAllowance, Dollars(2'666.40));
  EXPECT_EQ(t.annuityTaxable, Dollars(7'333.60));
  EXPECT_EQ(t.annuityTax, Dollars(1'100.05));  // 5 x $220.008, rounded to cents first
  EXPECT_EQ(t.net, Dollars(2'199.95));
}

TEST(LumpSumTax, CapitalGainAndRecipientShare) {
  EXPECT_EQ(CapitalGainPartTax(Dollars(1'234.56), 'N'), Dollars(246.91));
  EXPECT_EQ(CapitalGainPartTax(Dollars(1'234.56), 'Y'), Dollars(247));
  EXPECT_EQ(ApplyRecipientShare(Dollars(3'300), 50, 'N'), Dollars(1'650));
  EXPECT_EQ(ApplyRecipientShare(Dollars(3'300), 1, 'N'), Dollars(33));
  EXPECT_EQ(ApplyRecipientShare(Dollars(3'300), 0, 'N'), Dollars(3'300));
  EXPECT_EQ(ApplyRecipientShare(Dollars(3'300), 100, 'N'), Dollars(3'300));
}

}  // namespace
}  // namespace kelvra::calc
