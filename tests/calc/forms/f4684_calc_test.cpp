#include "calc/forms/f4684_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f4684_fields.h"
#include "forms/scha_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f4684 = forms::f4684;
namespace f1040 = forms::f1040;

struct Item {
  Amount basis, reimbursed, before, after;
};

struct Casualty {
  const char* what;
  Amount agi;
  Item a, b;
  // Expected.
  Amount losses, floors, gains, scheduleD, incomeFloor, scheduleA;
};

class Form4684CalcTest : public testing::CompiledReturnTest {
 protected:
  void EnterItem(int index, f4684::Field basis, f4684::Field reimbursed, f4684::Field before, f4684::Field after,
                 const Item& item) {
    Enter(index, basis, item.basis);
    Enter(index, reimbursed, item.reimbursed);
    Enter(index, before, item.before);
    Enter(index, after, item.after);
  }
};

class Form4684CaseTest : public Form4684CalcTest, public ::testing::WithParamInterface<Casualty> {};

TEST_P(Form4684CaseTest, LossPerItemTheHundredDollarFloorAndTenPercentOfIncome) {
  const Casualty& c = GetParam();
  Enter(0, f1040::L32, c.agi);
  const int index = Add(f4684::kFormType, f1040::FORM_4684);
  EnterItem(index, f4684::L2_A, f4684::L3_A, f4684::L5_A, f4684::L6_A, c.a);
  EnterItem(index, f4684::L2_B, f4684::L3_B, f4684::L5_B, f4684::L6_B, c.b);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, f4684::L10), c.losses) << c.what;
  EXPECT_EQ(Value(index, f4684::L11), c.floors) << c.what;
  EXPECT_EQ(Value(index, f4684::L13), c.gains) << c.what;
  EXPECT_EQ(Value(index, f4684::L15), c.scheduleD) << c.what;
  EXPECT_EQ(Value(index, f4684::L17), c.incomeFloor) << c.what;
  EXPECT_EQ(Value(index, f4684::L18), c.scheduleA) << c.what;
  EXPECT_EQ(SummaryValue(sys, kForm4684Summary, 1, f4684_summary::kScheduleA), c.scheduleA) << c.what;
  EXPECT_EQ(SummaryValue(sys, kScheduleDInputs, 1, schd_inputs::kForm4684Long), c.scheduleD) << c.what;
}

// Amounts in cents; an AGI of 4,000,000 is $40,000, whose 10% is $4,000.
INSTANTIATE_TEST_SUITE_P(
    Cases, Form4684CaseTest,
    ::testing::Values(
        // Basis 20,000, value down 15,000, insurance 5,000: 10,000 less 100, less 4,000 of income.
        Casualty{"the fall in value is the loss", 4'000'000, {2'000'000, 500'000, 3'000'000, 1'500'000}, {},
                 1'000'000, 10'000, 0, 0, 400'000, 590'000},
        // Basis 8,000 below the fall of 12,000; the second item's loss of 60 is under the floor.
        Casualty{"the basis limits the loss; a small item's floor is its loss", 2'000'000,
                 {800'000, 0, 1'500'000, 300'000}, {50'000, 0, 6'000, 0}, 806'000, 16'000, 0, 0, 200'000,
                 590'000},
        Casualty{"a loss within 10% of income deducts nothing", 10'000'000, {2'000'000, 0, 2'000'000, 1'500'000},
                 {}, 500'000, 10'000, 0, 0, 1'000'000, 0},
        // Insurance of 30,000 on a basis of 20,000: a gain of 10,000, net of the other item's loss.
        Casualty{"a net gain goes to Schedule D", 4'000'000, {2'000'000, 3'000'000, 2'500'000, 0},
                 {500'000, 0, 400'000, 100'000}, 300'000, 10'000, 1'000'000, 710'000, 0, 0}));

TEST_F(Form4684CalcTest, TheRecalculatedReturnCarriesTheLossToScheduleA) {
  Enter(0, f1040::L7_OTHER, 3'000'000);
  const int index = Add(f4684::kFormType, f1040::FORM_4684);
  EnterItem(index, f4684::L2_A, f4684::L3_A, f4684::L5_A, f4684::L6_A, {2'000'000, 0, 2'000'000, 0});
  RecalcAll();
  // 20,000 - 100 - 10% of 30,000.
  ASSERT_EQ(CountOf(forms::scha::kFormType), 1);
  EXPECT_EQ(Value(index, f4684::L18), 1'690'000);
  EXPECT_EQ(Lines(forms::scha::kFormType).Value(forms::scha::L17_FORM4684), 1'690'000);
}

}  // namespace
}  // namespace kelvra::calc
