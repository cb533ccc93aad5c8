#include "calc/tax/earned_income_credit.h"

#include <gtest/gtest.h>

namespace kelvra::calc {
namespace {

TEST(EarnedIncomeCreditTest, CreditOnTheBracketMidpointInWholeDollars) {
  struct Case {
    Amount income;
    EicRates rates;
    char status;
    Amount credit;
  };
  for (const Case& c : {
           // $7,025 x 0.185 = 1,299.625, cut to 1,299.62, then $1,300.
           Case{700'000, kBasicRatesOneChild, '1', 130'000},
           Case{704'999, kBasicRatesOneChild, '2', 130'000},   // the same $50 bracket
           Case{705'000, kBasicRatesOneChild, '2', 130'900},   // $7,075 x 0.185 = 1,308.875
           Case{774'999, kBasicRatesOneChild, '1', 142'900},   // $7,725: 1,429.125
           Case{775'000, kBasicRatesOneChild, '1', 143'400},   // the maximum, 1,433.75
           Case{775'000, kBasicRatesTwoChildren, '4', 151'100}, // 1,511.25
           Case{1'219'999, kBasicRatesOneChild, '1', 143'400},
           // $12,225: 1,433.75 - 25 x 0.1321 = 1,430.4475.
           Case{1'220'000, kBasicRatesOneChild, '1', 143'000},
           // $16,125: 964.4975 is cut to 964.49 before the dollar rounding, so $964.
           Case{1'610'000, kBasicRatesTwoChildren, '1', 96'400},
           Case{2'304'999, kBasicRatesOneChild, '1', 400},     // $23,025: 3.7675
           Case{2'304'999, kBasicRatesTwoChildren, '1', 300},  // 3.3275
           // Income must be below $23,050: at exactly $23,050 nothing is left.
           Case{2'305'000, kBasicRatesOneChild, '1', 0},
           Case{2'305'000, kBasicRatesTwoChildren, '1', 0},
           Case{2'305'001, kBasicRatesOneChild, '1', 0},
           Case{700'000, kBasicRatesOneChild, '3', 0},         // married filing separately
           Case{0, kBasicRatesOneChild, '1', 0},
           Case{-50'000, kBasicRatesOneChild, '1', 0},
           Case{1, kBasicRatesOneChild, '1', 500},             // $25 x 0.185 = 4.625
           // $7,025 x 0.06 = 421.50: a half dollar rounds up.
           Case{700'000, kHealthInsuranceRates, '1', 42'200},
           Case{1'220'000, kHealthInsuranceRates, '1', 46'400}, // 465 - 1.07125
           Case{700'000, kChildBornThisYearRates, '1', 35'100}, // 351.25
           Case{2'304'999, kChildBornThisYearRates, '1', 100},  // 387.50 - 386.4525
       }) {
    EXPECT_EQ(EICAmount(c.income, c.rates, c.status), c.credit)
        << c.income << " at " << c.rates.credit << " status " << c.status;
  }
}

}  // namespace
}  // namespace kelvra::calc
