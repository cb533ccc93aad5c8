#include "calc/forms/refwk_calc.h"

#include <gtest/gtest.h>

#include "forms/f1040_fields.h"
#include "forms/refwk_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace refwk = forms::refwk;

TEST(StandardDeduction1992, BaseByStatusPlusTheBoxes) {
  EXPECT_EQ(StandardDeduction1992('1', 0), 360'000);
  EXPECT_EQ(StandardDeduction1992('2', 0), 600'000);
  EXPECT_EQ(StandardDeduction1992('5', 1), 670'000);
  EXPECT_EQ(StandardDeduction1992('3', 2), 440'000);
  EXPECT_EQ(StandardDeduction1992('4', 1), 615'000);
  EXPECT_EQ(StandardDeduction1992('1', 2), 540'000);
  EXPECT_EQ(StandardDeduction1992('2', 4), 880'000);
  EXPECT_EQ(StandardDeduction1992(' ', 1), 0);
}

class RefundWorksheetTest : public testing::CompiledReturnTest {};

TEST_F(RefundWorksheetTest, TheRefundIsTaxableUpToWhatItemizingSaved) {
  struct Case {
    char status1992;
    std::int16_t boxes;
    Amount refund, itemized;
    Amount taxable;
  };
  const int index = Add(refwk::kFormType, f1040::L10);
  for (const Case& c : {
           Case{'1', 0, 50'000, 500'000, 50'000},
           Case{'1', 0, 50'000, 380'000, 20'000},
           Case{'1', 0, 50'000, 360'000, 0},
           Case{'1', 0, 50'000, 0, 0},  // took the standard deduction in 1992
           Case{'2', 2, 100'000, 750'000, 10'000},
           Case{'4', 1, 100'000, 620'000, 5'000},
       }) {
    Enter(index, refwk::FILING_STATUS_1992, c.status1992);
    Enter(index, refwk::BOXES_1992, c.boxes);
    Enter(index, refwk::L1, c.refund);
    Enter(index, refwk::L2, c.itemized);
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Value(index, refwk::L5), c.taxable) << c.status1992 << " " << c.itemized;
    EXPECT_EQ(Value(0, f1040::L10), c.taxable) << c.status1992 << " " << c.itemized;
  }
}

TEST_F(RefundWorksheetTest, ABlank1992StatusIsThisYears) {
  Enter(0, f1040::FILING_STATUS, '2');
  const int index = Add(refwk::kFormType, f1040::L10);
  Enter(index, refwk::L1, 100'000);
  Enter(index, refwk::L2, 650'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, refwk::FILING_STATUS_1992), '2');
  EXPECT_EQ(Value(index, refwk::L3), 600'000);
  EXPECT_EQ(Value(0, f1040::L10), 50'000);
}

}  // namespace
}  // namespace kelvra::calc
