#include "calc/forms/irawk_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/irawk_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace irawk = forms::irawk;

TEST(IraPhasedLimit, TwentyPercentOfTheRoomRoundedUpToTenDollarsAndAtLeast200) {
  EXPECT_EQ(IraPhasedLimit(1'000'000, 2000, 200'000), 200'000);
  EXPECT_EQ(IraPhasedLimit(999'999, 2000, 200'000), 200'000);  // 1,999.998 rounds up to 2,000
  EXPECT_EQ(IraPhasedLimit(500'000, 2000, 200'000), 100'000);
  EXPECT_EQ(IraPhasedLimit(197'700, 2000, 200'000), 40'000);   // 395.40
  EXPECT_EQ(IraPhasedLimit(195'000, 2000, 200'000), 39'000);   // exactly 390
  EXPECT_EQ(IraPhasedLimit(1, 2000, 200'000), 20'000);
  EXPECT_EQ(IraPhasedLimit(0, 2000, 200'000), 0);
  EXPECT_EQ(IraPhasedLimit(-5, 2000, 200'000), 0);
  EXPECT_EQ(IraPhasedLimit(500'000, 2250, 225'000), 113'000);  // 1,125 up to 1,130
  EXPECT_EQ(IraPhasedLimit(1'000'000, 2250, 225'000), 225'000);
}

class IraWorksheetTest : public testing::CompiledReturnTest {
 protected:
  int AddWorksheet() { return Add(irawk::kFormType, f1040::L24A); }
};

TEST_F(IraWorksheetTest, ThePlanAtWorkPhasesTheDeductionOutOverTenThousandDollars) {
  struct Case {
    char status;
    char livedWithSpouse;
    char youCovered, spouseCovered;
    Amount income;
    Amount applicable, yours, spouses;
  };
  const int index = AddWorksheet();
  for (const Case& c : {
           Case{'1', ' ', 'N', ' ', 9'000'000, 0, 200'000, 0},
           Case{'1', ' ', 'Y', ' ', 2'500'000, 3'500'000, 200'000, 0},
           Case{'1', ' ', 'Y', ' ', 3'000'000, 3'500'000, 100'000, 0},
           Case{'1', ' ', 'Y', ' ', 3'499'999, 3'500'000, 20'000, 0},
           Case{'1', ' ', 'Y', ' ', 3'500'000, 3'500'000, 0, 0},
           Case{'4', ' ', 'Y', ' ', 3'302'300, 3'500'000, 40'000, 0},
           Case{'2', ' ', 'N', 'Y', 4'200'000, 5'000'000, 160'000, 160'000},  // one covered spouse limits both
           Case{'2', ' ', 'N', 'N', 9'000'000, 0, 200'000, 200'000},
           Case{'5', ' ', 'Y', ' ', 4'500'000, 5'000'000, 100'000, 0},
           Case{'3', 'Y', 'Y', ' ', 500'000, 1'000'000, 100'000, 0},
           Case{'3', 'N', 'Y', ' ', 3'000'000, 3'500'000, 100'000, 0},  // lived apart: single amounts
       }) {
    Enter(0, f1040::FILING_STATUS, c.status);
    Enter(0, f1040::MFS_LIVED_WITH_SPOUSE, c.livedWithSpouse);
    Enter(0, f1040::L7, c.income);
    SetTotal(sys, totals::kW2Wages, c.income / 2);
    SetTotal(sys, totals::kW2Wages + 1, c.income / 2);
    Enter(index, irawk::L1A, c.youCovered);
    Enter(index, irawk::L1B, c.spouseCovered);
    Enter(index, irawk::L9, 200'000);
    Enter(index, irawk::L9_SPOUSE, 200'000);
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Value(index, irawk::L2), c.applicable) << c.status << " " << c.income;
    EXPECT_EQ(Value(0, f1040::L24A), c.yours) << c.status << " " << c.income;
    EXPECT_EQ(Value(0, f1040::L24B), c.spouses) << c.status << " " << c.income;
    EXPECT_EQ(Value(0, f1040::IRA_NONDEDUCTIBLE), 200'000 - c.yours) << c.status << " " << c.income;
  }
}

TEST_F(IraWorksheetTest, CompensationLessLines25And27LimitsTheDeduction) {
  const int index = AddWorksheet();
  SetTotal(sys, totals::kW2Wages, 100'000);
  SetTotal(sys, totals::kNetEarnings, 80'000);
  SetTotal(sys, totals::kHalfSelfEmploymentTax, 5'652);
  Enter(0, f1040::L11, 30'000);  // alimony received counts as compensation
  Enter(0, f1040::L27_KEOGH, 10'000);
  Enter(index, irawk::L9, 300'000);  // more than $2,000 counts as $2,000
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, irawk::L8), 194'348);
  EXPECT_EQ(Value(0, f1040::L24A), 194'348);
  // Contributions above the compensation are not nondeductible ones.
  EXPECT_EQ(Value(0, f1040::IRA_NONDEDUCTIBLE), 0);

  // A self-employment loss leaves the wages alone.
  SetTotal(sys, totals::kNetEarnings, -500'000);
  SetTotal(sys, totals::kHalfSelfEmploymentTax, 0);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, irawk::SELF_EMPLOYMENT), 0);
  EXPECT_EQ(Value(0, f1040::L24A), 120'000);
}

TEST_F(IraWorksheetTest, TheSpousalIraSharesTwoThousandTwoHundredFifty) {
  const int index = AddWorksheet();
  Enter(0, f1040::FILING_STATUS, '2');
  SetTotal(sys, totals::kW2Wages, 3'000'000);
  Enter(0, f1040::L7, 3'000'000);
  Enter(index, irawk::SPOUSAL, 'Y');
  Enter(index, irawk::L9, 200'000);
  Enter(index, irawk::L9_SPOUSE, 200'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, irawk::L12), 225'000);
  EXPECT_EQ(Value(0, f1040::L24A), 200'000);
  EXPECT_EQ(Value(0, f1040::L24B), 25'000);
  EXPECT_EQ(Value(0, f1040::SPOUSE_IRA_NONDEDUCTIBLE), 175'000);

  // Covered, with $5,000 of room: 22.5% of it, rounded up to $10, for the two together.
  Enter(index, irawk::L1A, 'Y');
  Enter(0, f1040::L7, 4'500'000);
  Enter(index, irawk::L9, 50'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, irawk::L12), 113'000);
  EXPECT_EQ(Value(0, f1040::L24A), 50'000);
  EXPECT_EQ(Value(0, f1040::L24B), 63'000);
}

TEST_F(IraWorksheetTest, ADeductibleAmountChosenNondeductibleGoesToForm8606) {
  const int index = AddWorksheet();
  SetTotal(sys, totals::kW2Wages, 3'000'000);
  Enter(index, irawk::L9, 200'000);
  Enter(index, irawk::ELECTED_NONDEDUCTIBLE, 50'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(0, f1040::L24A), 150'000);
  EXPECT_EQ(Value(0, f1040::IRA_NONDEDUCTIBLE), 50'000);

  // No more can be left nondeductible than was deductible.
  Enter(index, irawk::ELECTED_NONDEDUCTIBLE, 900'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(0, f1040::L24A), 0);
  EXPECT_EQ(Value(0, f1040::IRA_NONDEDUCTIBLE), 200'000);
}

TEST_F(IraWorksheetTest, AnotherStatusHasNoSpouseColumn) {
  const int index = AddWorksheet();
  Enter(0, f1040::FILING_STATUS, '1');
  SetTotal(sys, totals::kW2Wages + 1, 3'000'000);
  Enter(index, irawk::L9_SPOUSE, 200'000);
  Enter(index, irawk::SPOUSAL, 'Y');
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, irawk::L10_SPOUSE), 0);
  EXPECT_EQ(Value(index, irawk::L18), 0);
  EXPECT_EQ(Value(0, f1040::L24B), 0);
  EXPECT_EQ(Value(0, f1040::SPOUSE_IRA_NONDEDUCTIBLE), 0);
}

}  // namespace
}  // namespace kelvra::calc
