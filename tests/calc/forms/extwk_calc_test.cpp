#include "calc/forms/extwk_calc.h"

#include <gtest/gtest.h>

#include "calc/main_lines.h"
#include "forms/extwk_fields.h"
#include "forms/f1040_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace extwk = forms::extwk;

// A single filer with $50,000.00 of wages, $4,000.00 withheld and $1,000.00 paid in
// estimates, who asks for more time to file.
class ExtensionWorksheetTest : public testing::CompiledReturnTest {
 protected:
  void SetUp() override {
    MainLines(sys).PutChar(f1040::FILING_STATUS, '1');
    const int w2 = Add(forms::w2::kFormType, f1040::L7_WAGES);
    Enter(w2, forms::w2::BOX1, 5'000'000);
    Enter(w2, forms::w2::BOX2, 400'000);
    MainLines(sys).Put(f1040::L55_PAYMENT_1, 100'000);
    worksheet = Add(extwk::kFormType, f1040::L57);
  }
  Amount Line(f1040::Field line) { return MainLines(sys).Value(line); }

  int worksheet = 0;
};

TEST_F(ExtensionWorksheetTest, TheBalanceDueIsPaidWithTheRequestAndLeavesNothingOwed) {
  RecalcAll();
  const Amount tax = Line(f1040::L53);
  ASSERT_GT(tax, 500'000);
  EXPECT_EQ(Value(worksheet, extwk::L1), tax);
  EXPECT_EQ(Value(worksheet, extwk::L2), 400'000);
  EXPECT_EQ(Value(worksheet, extwk::L3), 100'000);
  EXPECT_EQ(Value(worksheet, extwk::L5), 500'000);
  EXPECT_EQ(Value(worksheet, extwk::L6), tax - 500'000);
  EXPECT_EQ(Value(worksheet, extwk::L7), tax - 500'000);
  EXPECT_EQ(Line(f1040::L57), tax - 500'000);
  // The extension payment is not counted against itself a second time.
  RecalcAll();
  EXPECT_EQ(Line(f1040::L57), tax - 500'000);
  EXPECT_EQ(Line(f1040::L64), 0);
  EXPECT_EQ(Line(f1040::L61), 0);
}

TEST_F(ExtensionWorksheetTest, WhatWasActuallyPaidStandsAndTheRestIsStillOwed) {
  Override(worksheet, extwk::L7, 30'000);
  RecalcAll();
  const Amount tax = Line(f1040::L53);
  EXPECT_EQ(Line(f1040::L57), 30'000);
  EXPECT_EQ(Line(f1040::L64), tax - 500'000 - 30'000);
}

TEST_F(ExtensionWorksheetTest, PaymentsAboveTheTaxLeaveNoBalanceDue) {
  MainLines(sys).Put(f1040::L55_PAYMENT_2, 2'000'000);
  RecalcAll();
  EXPECT_EQ(Value(worksheet, extwk::L6), 0);
  EXPECT_EQ(Line(f1040::L57), 0);
  EXPECT_EQ(Line(f1040::L61), 2'500'000 - Line(f1040::L53));
}

}  // namespace
}  // namespace kelvra::calc
