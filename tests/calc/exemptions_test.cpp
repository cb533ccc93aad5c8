#include "calc/tax/exemptions.h"

#include <gtest/gtest.h>

namespace kelvra::calc {
namespace {

constexpr Amount kPer = 235'000;
constexpr Amount kSingle = 10'845'000;
constexpr Amount kSeparate = 8'135'000;

TEST(ExemptionsAfterPhaseout, LosesTwoPercentForEachPartOfTheExcess) {
  const struct {
    char status;
    std::int32_t count;
    Amount excess;  // over the threshold
    Amount left;
  } cases[] = {
      {'3', 2, -1, 470'000},         // below the threshold: the full amount
      {'3', 2, 0, 470'000},
      {'3', 2, 125'000, 460'600},    // exactly one $1,250 part: 2%
      {'3', 2, 125'001, 451'200},    // one cent into the second part counts it: 4%
      {'3', 2, 125'007, 451'200},
      {'1', 1, 1, 230'300},          // one cent over the threshold is a whole part: 2%
      {'1', 1, 12, 230'300},         // (twelve cents: a ratio of four decimals lost it)
      {'1', 1, 250'000, 230'300},
      {'1', 1, 250'001, 225'600},
      {'1', 1, 250'013, 225'600},
      {'1', 1, 12'250'000, 4'700},   // 49 parts: 98%
      {'1', 1, 12'250'001, 0},       // a cent more is the 50th part
      {'1', 1, 12'500'000, 0},       // 50 parts: all of it
      {'1', 3, 40'000'000, 0},       // more than all of it: never below 0
      {'2', 4, 2'000'000, 789'600},  // eight steps: 16%
  };
  for (const auto& c : cases) {
    const Amount threshold = c.status == '3' ? kSeparate : kSingle;
    EXPECT_EQ(ExemptionsAfterPhaseout(c.status, kPer, threshold + c.excess, c.count, threshold), c.left)
        << c.status << " excess " << c.excess;
  }
}

TEST(ExemptionsAfterPhaseout, RoundsTheReductionToDollars) {
  // 2% of $1,950.50 is $39.01, taken as $39
  EXPECT_EQ(ExemptionsAfterPhaseout('1', 195'050, 100, 1, 0), 195'050 - 3'900);
}

TEST(ExemptionRules, GiveEachYearsAmountAndThresholds) {
  const auto y1994 = ExemptionRulesFor(1994);
  ASSERT_TRUE(y1994.has_value());
  EXPECT_EQ(y1994->perExemption, 245'000);
  EXPECT_EQ(PhaseoutThreshold(*y1994, '1'), 11'180'000);
  EXPECT_EQ(PhaseoutThreshold(*y1994, '2'), 16'770'000);
  EXPECT_EQ(PhaseoutThreshold(*y1994, '3'), 8'385'000);
  EXPECT_EQ(PhaseoutThreshold(*y1994, '4'), 13'975'000);
  EXPECT_EQ(PhaseoutThreshold(*y1994, '5'), 16'770'000);
  EXPECT_EQ(PhaseoutThreshold(kExemptions1993, '4'), 13'560'000);
  EXPECT_EQ(PhaseoutThreshold(kExemptions1993, '5'), 16'270'000);
  EXPECT_EQ(ExemptionRulesFor(1992)->single, 10'525'000);
  EXPECT_EQ(ExemptionRulesFor(1991)->perExemption, 215'000);
  EXPECT_FALSE(ExemptionRulesFor(1990)->phasedOut);
  EXPECT_EQ(ExemptionRulesFor(1988)->perExemption, 195'000);
  EXPECT_FALSE(ExemptionRulesFor(1987).has_value());
  EXPECT_FALSE(ExemptionRulesFor(1995).has_value());
}

TEST(ExemptionsWorksheet, ShowsTheStepsAndTakesEverythingPastTheLastStep) {
  const struct {
    char status;
    std::int32_t count;
    Amount income;
    Amount excess;
    std::int32_t percent;
    Amount reduction, deduction;
  } cases[] = {
      {'1', 1, kSingle - 1, 0, 0, 0, 235'000},
      {'1', 1, kSingle, 0, 0, 0, 235'000},
      {'1', 2, kSingle + 2'000'000, 2'000'000, 1600, 75'200, 394'800},  // 16.00
      {'1', 1, kSingle + 12'250'000, 12'250'000, 9800, 230'300, 4'700},
      {'1', 1, kSingle + 12'250'001, 12'250'001, 0, 0, 0},  // past $122,500: nothing
      {'3', 3, kSeparate + 6'125'000, 6'125'000, 9800, 690'900, 14'100},
      {'3', 3, kSeparate + 6'125'001, 6'125'001, 0, 0, 0},  // past $61,250 when separate
      {'4', 1, 13'560'000 + 250'000, 250'000, 200, 4'700, 230'300},
  };
  for (const auto& c : cases) {
    const ExemptionsWorksheet w = ComputeExemptionsWorksheet(c.status, c.count, c.income, 'N');
    EXPECT_EQ(w.full, c.count * kPer) << c.income;
    EXPECT_EQ(w.income, c.income);
    EXPECT_EQ(w.excess, c.excess) << c.income;
    EXPECT_EQ(w.percent, c.percent) << c.income;
    EXPECT_EQ(w.reduction, c.reduction) << c.income;
    EXPECT_EQ(w.deduction, c.deduction) << c.income;
  }
}

TEST(ExemptionsWorksheet, IsNeededOnlyAboveTheThresholdWithExemptions) {
  EXPECT_FALSE(NeedsExemptionsWorksheet('1', 1, kSingle));
  EXPECT_TRUE(NeedsExemptionsWorksheet('1', 1, kSingle + 1));
  EXPECT_FALSE(NeedsExemptionsWorksheet('1', 0, kSingle + 1));
  EXPECT_FALSE(NeedsExemptionsWorksheet('5', 2, 16'270'000));
  EXPECT_TRUE(NeedsExemptionsWorksheet('5', 2, 16'270'001));
  EXPECT_TRUE(NeedsExemptionsWorksheet('3', 1, kSeparate + 1));
  EXPECT_EQ(FullExemptions(4), 940'000);
}

}  // namespace
}  // namespace kelvra::calc
