#include "calc/tax/tax_on_income.h"

#include <gtest/gtest.h>

#include <limits>

#include "calc/tax/rate_schedules.h"

namespace kelvra::calc {
namespace {

constexpr Amount Dollars(double d) { return static_cast<Amount>(d * 100.0 + (d < 0 ? -0.5 : 0.5)); }

TEST(TaxOnIncome, FollowsTheTaxTableBelowOneHundredThousandDollars) {
  const struct {
    char status;
    Amount income;
    Amount tax;
  } cases[] = {
      // the small rows: $0, $10, $20, then the $25 rows
      {'1', Dollars(0), Dollars(0)},        {'1', Dollars(4.99), Dollars(0)},
      {'1', Dollars(5), Dollars(2)},        {'1', Dollars(14.99), Dollars(2)},
      {'1', Dollars(15), Dollars(3)},       {'1', Dollars(24.99), Dollars(3)},
      {'1', Dollars(25), Dollars(6)},          // $37.50 at 15% is $5.625
      {'1', Dollars(2'999.99), Dollars(448)},  // $2,987.50 at 15% is $448.125
      // the $50 rows from $3,000: their midpoint, rounded half up to dollars
      {'1', Dollars(3'000), Dollars(454)},  // $3,025 at 15% is $453.75
      {'1', Dollars(3'049.99), Dollars(454)},
      {'1', Dollars(3'050), Dollars(461)},
      {'1', Dollars(99'999.99), Dollars(26'514)},
      // each status at the start of its 28% row, and a cent below it
      {'1', Dollars(22'099.99), Dollars(3'311)},  // $22,075 at 15% is $3,311.25
      {'1', Dollars(22'100), Dollars(3'322)},     // $3,315 + $25 at 28%
      {'2', Dollars(36'899.99), Dollars(5'531)},
      {'2', Dollars(36'900), Dollars(5'542)},
      {'5', Dollars(36'900), Dollars(5'542)},     // qualifying widow(er) uses the joint table
      {'3', Dollars(18'450), Dollars(2'775)},     // $2,774.50 rounds up
      {'4', Dollars(29'600), Dollars(4'447)},
      {' ', Dollars(29'600), Dollars(4'447)},     // any other status is head of household
      {'2', Dollars(50'000), Dollars(9'210)},
      {'1', Dollars(-500), Dollars(0)},           // negative income is in the $0 row
  };
  for (const auto& c : cases) {
    // the Tax Table rounds to dollars whatever the preparer's setting
    EXPECT_EQ(TaxOnIncome(c.income, kTaxTable, c.status, 'N'), c.tax) << c.status << " " << c.income;
    EXPECT_EQ(TaxOnIncome(c.income, kTaxTable, c.status, 'Y'), c.tax) << c.status << " " << c.income;
  }
}

TEST(TaxOnIncome, IsExactFromOneHundredThousandDollarsAndInTheOtherModes) {
  const struct {
    char mode, status;
    Amount income;
    Amount exact, dollars;  // with RoundToDollars 'N' and 'Y'
  } cases[] = {
      {kTaxTable, '1', Dollars(100'000), Dollars(26'522), Dollars(26'522)},
      {kTaxTable, '1', Dollars(123'456.78), Dollars(34'216.44), Dollars(34'216)},
      {kTaxTable, '1', Dollars(250'000), Dollars(79'772), Dollars(79'772)},
      {kTaxTable, '1', Dollars(1'000'000), Dollars(376'772), Dollars(376'772)},
      // exact to the cent however large the tax
      {kTaxTable, '1', Dollars(1'000'000.03), Dollars(376'772.01), Dollars(376'772)},
      {kTaxTable, '2', Dollars(300'000.01), Dollars(95'328.50), Dollars(95'329)},
      // 1994, exact below $100,000 too
      {kTax1994, '1', Dollars(50'000), Dollars(11'042.50), Dollars(11'043)},
      {kTax1994, '2', Dollars(38'000), Dollars(5'700), Dollars(5'700)},
      {kTax1994, '3', Dollars(125'000), Dollars(37'652.25), Dollars(37'652)},
      {kTax1994, '4', Dollars(30'499.99), Dollars(4'575.00), Dollars(4'575)},  // $4,574.9985
      // the 1993 single schedule whatever the status
      {kTaxSingle1993, '2', Dollars(30'000), Dollars(5'527), Dollars(5'527)},
      {kTaxSingle1993, '1', Dollars(25.10), Dollars(3.77), Dollars(4)},
      // lump-sum averaging
      {kTaxLumpSum, '1', Dollars(10'000), Dollars(1'447.10), Dollars(1'447)},
      {kTaxLumpSum, '2', Dollars(1'190), Dollars(130.90), Dollars(131)},
      {kTaxLumpSum, '1', Dollars(100'000), Dollars(38'221), Dollars(38'221)},  // $31,116 + 50% of $14,210
      // a negative income is taxed at the first row's rate; the callers clamp it
      {kTaxSingle1993, '1', Dollars(-1'000), -14'999, -15'000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TaxOnIncome(c.income, c.mode, c.status, 'N'), c.exact) << c.mode << c.status << " " << c.income;
    EXPECT_EQ(TaxOnIncome(c.income, c.mode, c.status, 'Y'), c.dollars) << c.mode << c.status << " " << c.income;
  }
}

TEST(TaxOnIncome, AnUnknownModeIsTheTaxTable) {
  EXPECT_EQ(TaxOnIncome(Dollars(3'000), 'Q', '1', 'N'), Dollars(454));
  EXPECT_EQ(TaxOnIncome(Dollars(3'000), kTaxSingle1993, '1', 'N'), Dollars(450));
}

TEST(FindRateRow, TakesTheRowThatStartsAtOrBelowTheIncome) {
  const RateSchedule single = rate_data::k1993Single;
  EXPECT_EQ(FindRateRow(single, Dollars(-1)).threshold, 0);  // below the first row: the first
  EXPECT_EQ(FindRateRow(single, 0).threshold, 0);
  EXPECT_EQ(FindRateRow(single, Dollars(22'099.99)).threshold, 0);
  EXPECT_EQ(FindRateRow(single, Dollars(22'100)).threshold, Dollars(22'100));
  EXPECT_EQ(FindRateRow(single, Dollars(250'000)).rate, 0.396f);
  // the sentinel is never the answer
  EXPECT_EQ(FindRateRow(single, std::numeric_limits<Amount>::max()).threshold, Dollars(250'000));
  const RateSchedule lump = rate_data::kLumpSumAveraging;
  EXPECT_EQ(FindRateRow(lump, Dollars(85'789.99)).rate, 0.48f);
  EXPECT_EQ(FindRateRow(lump, Dollars(85'790)).rate, 0.50f);
}

TEST(RateSchedules, EachBaseIsTheTaxAtItsThreshold) {
  // A typo in a row shows as a base that does not follow from the row before it.
  const RateSchedule schedules[] = {
      rate_data::k1993Single, rate_data::k1993Joint, rate_data::k1993Separate, rate_data::k1993HeadOfHousehold,
      rate_data::k1994Single, rate_data::k1994Joint, rate_data::k1994Separate, rate_data::k1994HeadOfHousehold,
      rate_data::kLumpSumAveraging,
  };
  for (const RateSchedule& s : schedules) {
    ASSERT_EQ(s.back().threshold, -1);
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
      const double expected = static_cast<double>(s[i - 1].base) +
                              static_cast<double>(s[i].threshold - s[i - 1].threshold) * static_cast<double>(s[i - 1].rate);
      EXPECT_NEAR(static_cast<double>(s[i].base), expected, 1.0) << "row " << i << " of a schedule starting " << s[1].threshold;
    }
  }
}

TEST(MarginalRate, IsTheRateOfTheIncomesRowTimesAThousand) {
  EXPECT_FLOAT_EQ(MarginalRate(Dollars(22'099.99), '1'), 150.0f);
  EXPECT_FLOAT_EQ(MarginalRate(Dollars(22'100), '1'), 280.0f);
  EXPECT_FLOAT_EQ(MarginalRate(Dollars(89'150), '5'), 310.0f);
  EXPECT_FLOAT_EQ(MarginalRate(Dollars(125'000), '3'), 396.0f);
  EXPECT_FLOAT_EQ(MarginalRate(Dollars(-5), '4'), 150.0f);
}

TEST(BracketStart, IsWhereTheTwentyEightPercentRowBeginsAndEnds) {
  const struct {
    char which, mode, status;
    Amount start;
  } cases[] = {
      {'L', kTaxTable, '1', Dollars(22'100)},  {'L', kTaxTable, '2', Dollars(36'900)},
      {'L', kTaxTable, '3', Dollars(18'450)},  {'L', kTaxTable, '4', Dollars(29'600)},
      {'L', kTaxTable, '5', Dollars(36'900)},  {'L', kTax1994, '1', Dollars(22'750)},
      {'L', kTax1994, '4', Dollars(30'500)},   {'H', kTaxTable, '1', Dollars(53'500)},
      {'H', kTax1994, '2', Dollars(91'850)},
      {'L', kTaxSingle1993, '2', Dollars(36'900)},  // only 'E' changes the year; the status stands
  };
  for (const auto& c : cases) EXPECT_EQ(BracketStart(c.which, c.mode, c.status), c.start) << c.which << c.mode << c.status;
}

}  // namespace
}  // namespace kelvra::calc
