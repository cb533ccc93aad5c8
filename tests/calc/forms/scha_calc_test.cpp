// Schedule A, its supporting lists and the itemized deductions worksheet over the real screens.
#include "calc/forms/scha_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "calc/copy_summary.h"
#include "calc/rounding.h"
#include "core/form_access.h"
#include "forms/f1040_fields.h"
#include "forms/itemwk_fields.h"
#include "forms/scha_fields.h"
#include "forms/schasup_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace scha = forms::scha;
namespace itemwk = forms::itemwk;
namespace schasup = forms::schasup;

constexpr Amount kBox = 'X';

class ScheduleATest : public testing::CompiledReturnTest {
 protected:
  ScheduleATest() { schedule = Add(scha::kFormType, f1040::L34); }

  // Schedule A computed alone over an adjusted gross income.
  void Compute(Amount income, char status = '1') {
    Enter(0, f1040::FILING_STATUS, status);
    Enter(0, f1040::L32, income);
    ComputeCopyAt(sys, schedule);
  }
  Amount Line(scha::Field line) { return Value(schedule, line); }

  int schedule = 0;
};

TEST_F(ScheduleATest, MedicalExpensesCountOver7AndAHalfPercentOfIncomeLessTheHealthInsuranceCredit) {
  struct Case {
    Amount income, expenses, credit, deduction;
  };
  for (const Case& c : {
           Case{4'000'000, 300'000, 0, 0},        // exactly 7.5% of $40,000
           Case{4'000'000, 300'001, 0, 1},
           Case{4'000'000, 350'000, 0, 50'000},
           Case{4'000'000, 350'000, 60'000, 0},   // the credit comes off first
           Case{4'000'000, 50'000, 60'000, 0},    // never below 0
           Case{-500'000, 10'000, 0, 10'000},     // a loss takes nothing off
       }) {
    Enter(schedule, scha::L1_EXPENSES, c.expenses);
    SetTotal(sys, totals::kHealthInsuranceCredit, c.credit);
    Compute(c.income);
    EXPECT_EQ(Line(scha::L1), std::max<Amount>(c.expenses - c.credit, 0)) << c.income << " " << c.expenses;
    EXPECT_EQ(Line(scha::L4), c.deduction) << c.income << " " << c.expenses << " " << c.credit;
    EXPECT_EQ(Line(scha::L26), c.deduction);
  }
}

TEST_F(ScheduleATest, GiftsAreLimitedToHalfTheIncomeAndTheRestCarriesOver) {
  struct Case {
    Amount income, cash, k1, other, carryover, allowed, carried;
  };
  for (const Case& c : {
           Case{1'000'000, 500'000, 0, 0, 0, 500'000, 0},       // exactly 50% of $10,000
           Case{1'000'000, 400'000, 50'000, 50'000, 1, 500'000, 1},
           Case{1'000'001, 500'001, 0, 0, 0, 500'001, 0},       // half a cent rounds up
           Case{-100'000, 20'000, 0, 0, 0, 0, 20'000},
       }) {
    Enter(schedule, scha::L13, c.cash);
    Publish(sys, kK1Totals, 1, k1_totals::kCharity, c.k1);  // the records' gifts
    Enter(schedule, scha::L14, c.other);
    Enter(schedule, scha::L15, c.carryover);
    Compute(c.income);
    EXPECT_EQ(Line(scha::L16_TOTAL), c.cash + c.k1 + c.other + c.carryover) << c.income << " " << c.cash;
    EXPECT_EQ(Line(scha::L16), c.allowed) << c.income << " " << c.cash;
    EXPECT_EQ(Line(scha::L16_CARRYOVER), c.carried) << c.income << " " << c.cash;
  }
}

TEST_F(ScheduleATest, JobAndMiscellaneousExpensesCountOver2PercentOfIncome) {
  struct Case {
    Amount income, job, other, portfolio, deduction;
  };
  for (const Case& c : {
           Case{5'000'000, 60'000, 40'000, 0, 0},       // exactly 2% of $50,000
           Case{5'000'000, 60'000, 40'000, 1, 1},       // the records' portfolio deductions join line 20
           Case{5'000'000, 0, 150'000, 0, 50'000},
           Case{5'000'000, 90'000, 0, 0, 0},
       }) {
    Enter(schedule, scha::L19_EXPENSES, c.job);
    Enter(schedule, scha::L20_EXPENSES, c.other);
    SetTotal(sys, totals::kK1Portfolio, c.portfolio);
    Compute(c.income);
    EXPECT_EQ(Line(scha::L20_K1), c.portfolio);
    EXPECT_EQ(Line(scha::L21), c.job + c.other + c.portfolio) << c.income << " " << c.job << " " << c.other;
    EXPECT_EQ(Line(scha::L24), c.deduction) << c.income << " " << c.job << " " << c.other;
  }
  // Other miscellaneous deductions have no floor.
  Enter(schedule, scha::L25_EXPENSES, 30'000);
  Enter(schedule, scha::L25_GAMBLING, 20'000);
  Compute(5'000'000);
  EXPECT_EQ(Line(scha::L25), 50'000);
  EXPECT_EQ(Line(scha::L26), 50'000);
}

TEST_F(ScheduleATest, TheTotalAddsTheDeductionLines) {
  Enter(schedule, scha::L5, 100'000);
  Enter(schedule, scha::L6, 200'000);
  Enter(schedule, scha::L7, 5'000);
  Enter(schedule, scha::L9A, 600'000);
  Enter(schedule, scha::L9B, 10'000);
  Enter(schedule, scha::L10, 20'000);
  Enter(schedule, scha::L11, 30'000);
  Enter(schedule, scha::L13, 40'000);
  Enter(schedule, scha::L17_FORM4684, 50'000);
  Enter(schedule, scha::L17_K1, 1'000);
  Enter(schedule, scha::L18, 70'000);
  Compute(5'000'000);
  EXPECT_EQ(Line(scha::L8), 305'000);
  EXPECT_EQ(Line(scha::L12), 660'000);
  EXPECT_EQ(Line(scha::L17), 51'000);
  EXPECT_EQ(Line(scha::L26), 305'000 + 660'000 + 40'000 + 51'000 + 70'000);
  EXPECT_EQ(Line(scha::L26_NO), kBox);
  EXPECT_EQ(Line(scha::L26_YES), 0);
  EXPECT_EQ(CountOf(itemwk::kFormType), 0);
}

// Taxes of $10,000, investment interest of $4,000 and medical expenses that leave $1,000.
class ItemizedLimitationTest : public ScheduleATest {
 protected:
  ItemizedLimitationTest() {
    Enter(schedule, scha::L5, 1'000'000);
    Enter(schedule, scha::L11, 400'000);
  }
  void Medical(Amount income) { Enter(schedule, scha::L1_EXPENSES, ApplyRate(income, 750, 'N') + 100'000); }
  static constexpr Amount kTotal = 1'000'000 + 400'000 + 100'000;
};

TEST_F(ItemizedLimitationTest, AboveTheThresholdTheWorksheetTakesTheSmallerOf3And80Percent) {
  struct Case {
    char status;
    Amount income, reduction;
  };
  for (const Case& c : {
           Case{'1', 11'845'000, 30'000},      // 3% of $10,000
           Case{'4', 11'845'000, 30'000},      // head of household: the same threshold
           Case{'3', 6'422'500, 30'000},
           Case{'3', 10'845'000, 162'675},     // 3% of $54,225
           Case{'1', 50'000'000, 800'000},     // 80% of the taxes, not of medical or investment interest
       }) {
    Medical(c.income);
    Compute(c.income, c.status);
    EXPECT_EQ(CountOf(itemwk::kFormType), 1) << c.status << " " << c.income;
    EXPECT_EQ(Line(scha::L26_YES), kBox) << c.status << " " << c.income;
    EXPECT_EQ(Line(scha::L26), kTotal - c.reduction) << c.status << " " << c.income;
  }
}

TEST_F(ItemizedLimitationTest, AtTheThresholdNoWorksheetIsAdded) {
  for (const auto& [status, income] : {std::pair{'3', Amount{5'422'500}}, std::pair{'1', Amount{10'845'000}}}) {
    Medical(income);
    Compute(income, status);
    EXPECT_EQ(CountOf(itemwk::kFormType), 0) << status;
    EXPECT_EQ(Line(scha::L26_NO), kBox) << status;
    EXPECT_EQ(Line(scha::L26), kTotal) << status;
  }
}

TEST_F(ItemizedLimitationTest, TheWorksheetStaysAndLimitsNothingOnceIncomeFalls) {
  Medical(11'845'000);
  Enter(schedule, scha::L25_GAMBLING, 200'000);
  Compute(11'845'000);
  ASSERT_EQ(CountOf(itemwk::kFormType), 1);
  const int worksheet = core::FindCopy(sys, itemwk::kFormType, 1);
  EXPECT_EQ(Value(worksheet, itemwk::L1), kTotal + 200'000);
  EXPECT_EQ(Value(worksheet, itemwk::L2), 400'000 + 100'000 + 200'000);  // gambling losses left alone
  EXPECT_EQ(Value(worksheet, itemwk::L4), 800'000);
  EXPECT_EQ(Value(worksheet, itemwk::L7), 1'000'000);
  EXPECT_EQ(Value(worksheet, itemwk::L9), 30'000);
  EXPECT_EQ(Line(scha::L26), kTotal + 200'000 - 30'000);

  Medical(9'000'000);
  Compute(9'000'000);
  EXPECT_EQ(CountOf(itemwk::kFormType), 1);
  EXPECT_EQ(Value(worksheet, itemwk::L7), 0);
  EXPECT_EQ(Value(worksheet, itemwk::L9), 0);
  EXPECT_EQ(Line(scha::L26), kTotal + 200'000);
  EXPECT_EQ(Line(scha::L26_NO), kBox);
}

TEST_F(ScheduleATest, SupportingListsMakeTheLinesTheyHangFrom) {
  const int first = Add(schasup::kFormType, scha::L1_EXPENSES, schedule);
  const int second = Add(schasup::kFormType, scha::L1_EXPENSES, schedule);
  const int taxes = Add(schasup::kFormType, scha::L7, schedule);
  Enter(first, schasup::AMOUNT_1, 400'000);
  Enter(first, schasup::AMOUNT_15, 50'000);
  Enter(second, schasup::AMOUNT_2, 25'000);
  Enter(taxes, schasup::AMOUNT_1, 12'345);
  Enter(schedule, scha::L13, 10'000);  // a typed line stays as typed
  Enter(0, f1040::L8A, 4'000'000);
  RecalcAll();
  EXPECT_EQ(Value(first, schasup::TOTAL), 450'000);
  EXPECT_EQ(Line(scha::L1_EXPENSES), 475'000);
  EXPECT_EQ(Line(scha::L4), 175'000);
  EXPECT_EQ(Line(scha::L7), 12'345);
  EXPECT_EQ(Line(scha::L13), 10'000);

  // An edit on a list reaches the schedule and line 34 through its chain.
  Enter(taxes, schasup::AMOUNT_3, 1);
  RecalcFrom(taxes);
  EXPECT_EQ(Line(scha::L7), 12'346);
  EXPECT_EQ(Value(0, f1040::L34_ITEMIZED), 175'000 + 12'346 + 10'000);
}

TEST_F(ScheduleATest, LineThirtyFourTakesTheTotalWhenItIsTheLarger) {
  Enter(0, f1040::FILING_STATUS, '1');
  Enter(0, f1040::L6A, kBox);
  Enter(0, f1040::L8A, 5'000'000);
  Enter(schedule, scha::L6, 300'000);
  RecalcAll();
  EXPECT_EQ(Value(0, f1040::L34_ITEMIZED), 300'000);
  EXPECT_EQ(Value(0, f1040::L34), 370'000);  // the standard deduction is larger
  EXPECT_EQ(Value(0, f1040::L34_ITEMIZED_BOX), 0);

  Enter(schedule, scha::L6, 500'000);
  RecalcAll();
  EXPECT_EQ(Value(0, f1040::L34_ITEMIZED), 500'000);
  EXPECT_EQ(Value(0, f1040::L34), 500'000);
  EXPECT_EQ(Value(0, f1040::L34_ITEMIZED_BOX), kBox);
  EXPECT_EQ(Value(0, f1040::L35), 4'500'000);
}

class NoScheduleATest : public testing::CompiledReturnTest {};

TEST_F(NoScheduleATest, WithoutTheScheduleNothingIsItemized) {
  Enter(0, f1040::FILING_STATUS, '1');
  Enter(0, f1040::L8A, 5'000'000);
  Enter(0, f1040::L34_ITEMIZED, 900'000);  // left from a schedule since deleted
  RecalcAll();
  EXPECT_EQ(Value(0, f1040::L34_ITEMIZED), 0);
  EXPECT_EQ(Value(0, f1040::L34), 370'000);
}

}  // namespace
}  // namespace kelvra::calc
