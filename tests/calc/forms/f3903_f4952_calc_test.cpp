// Forms 3903 and 4952 over the real screens: the moving expense limits and the distance test,
// the investment interest limit and its carryover, and both deductions on Schedule A.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/calc_routines.h"
#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f3903_fields.h"
#include "forms/f4952_fields.h"
#include "forms/scha_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace f3903 = forms::f3903;
namespace f4952 = forms::f4952;
namespace scha = forms::scha;

class BusinessDeductionFormsTest : public testing::CompiledReturnTest {
 protected:
  BusinessDeductionFormsTest() { schedule = Add(scha::kFormType, f1040::L34); }
  void Compute(int index) {
    Live(index);
    CalcCopy(sys, index);
  }
  int schedule = 0;
};

TEST_F(BusinessDeductionFormsTest, MovingExpensesFollowTheDistanceTestAndTheDollarLimits) {
  struct Case {
    const char* what;
    char status;
    Amount newMiles, oldMiles;
    Amount hunting, quarters, huntingMeals, sale, purchase;
    Amount limitedHunting, limitedIndirect, deduction;
  } const cases[] = {
      // Goods 2,000.00, travel 500.00 and meals 100.00 (80.00) are direct costs: 2,580.00.
      {"34 miles fail the test", '1', 44, 10, 0, 0, 0, 0, 0, 0, 0, 0},
      {"35 miles pass it", '1', 45, 10, 0, 0, 0, 0, 0, 0, 0, 258'000},
      {"a farther old workplace is no distance", '1', 10, 45, 0, 0, 0, 0, 0, 0, 0, 0},
      {"house-hunting under its limit", '1', 100, 0, 60'000, 50'000, 25'000, 0, 0, 130'000, 130'000, 388'000},
      {"house-hunting cut to 1,500.00", '1', 100, 0, 100'000, 80'000, 0, 0, 0, 150'000, 150'000, 408'000},
      {"separately: 750.00", '3', 100, 0, 100'000, 80'000, 0, 0, 0, 75'000, 75'000, 333'000},
      {"all indirect cut to 3,000.00", '1', 100, 0, 100'000, 80'000, 0, 120'000, 90'000, 150'000, 300'000, 558'000},
      {"separately: 1,500.00", '3', 100, 0, 100'000, 80'000, 0, 120'000, 90'000, 75'000, 150'000, 408'000},
  };
  const int move = Add(f3903::kFormType, scha::L18, schedule);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(0, f1040::FILING_STATUS, c.status);
    Enter(move, f3903::L1, c.newMiles);
    Enter(move, f3903::L2, c.oldMiles);
    Enter(move, f3903::L4, 200'000);
    Enter(move, f3903::L5, 50'000);
    Enter(move, f3903::L6, 10'000);
    Enter(move, f3903::L9, c.hunting);
    Enter(move, f3903::L10, c.quarters);
    Enter(move, f3903::L11, c.huntingMeals);
    Enter(move, f3903::L14, c.sale);
    Enter(move, f3903::L15, c.purchase);
    Compute(move);
    EXPECT_EQ(Value(move, f3903::L3), std::max<Amount>(c.newMiles - c.oldMiles, 0));
    EXPECT_EQ(Value(move, f3903::L7), 8'000);
    EXPECT_EQ(Value(move, f3903::L8), 58'000);
    EXPECT_EQ(Value(move, f3903::L12), c.huntingMeals * 4 / 5);
    EXPECT_EQ(Value(move, f3903::L16), c.limitedHunting);
    EXPECT_EQ(Value(move, f3903::L18), c.limitedIndirect);
    EXPECT_EQ(Value(move, f3903::L19), c.deduction);
    const int copy = sys.store.copies[static_cast<std::size_t>(move)].Ordinal;
    EXPECT_EQ(SummaryValue(sys, kForm3903Summary, copy, f3903_summary::kDeduction), c.deduction);
  }
}

TEST_F(BusinessDeductionFormsTest, InvestmentInterestIsLimitedToNetInvestmentIncomeAndTheRestCarriesOver) {
  struct Case {
    const char* what;
    Amount paid, k1, prior, interest, dividends, netGain, capitalGain, elected, expenses;
    Amount netIncome, deduction, carryover, electedCounted;
  } const cases[] = {
      {"under the income", 100'000, 0, 0, 150'000, 50'000, 0, 0, 0, 0, 200'000, 100'000, 0, 0},
      {"exactly the income", 150'000, 25'000, 25'000, 100'000, 100'000, 0, 0, 0, 0, 200'000, 200'000, 0, 0},
      {"over it: the rest carries", 300'000, 0, 50'000, 100'000, 0, 0, 0, 0, 20'000, 80'000, 80'000, 270'000, 0},
      {"expenses above income", 50'000, 0, 0, 10'000, 0, 0, 0, 0, 30'000, 0, 0, 50'000, 0},
      // Gains: 4b 5,000.00 of which 3,000.00 is net capital gain; only the rest counts unless
      // elected, and no more than the capital gain can be elected.
      {"gain not elected", 900'000, 0, 0, 0, 0, 500'000, 300'000, 0, 0, 200'000, 200'000, 700'000, 0},
      {"gain elected in part", 900'000, 0, 0, 0, 0, 500'000, 300'000, 100'000, 0, 300'000, 300'000, 600'000, 100'000},
      {"election above the gain", 900'000, 0, 0, 0, 0, 500'000, 300'000, 900'000, 0, 500'000, 500'000, 400'000, 300'000},
  };
  const int form = Add(f4952::kFormType, scha::L11, schedule);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(0, f1040::L8A, c.interest);
    Enter(0, f1040::L9, c.dividends);
    SetTotal(sys, totals::kK1InvestmentInterest, c.k1);
    Enter(form, f4952::L1_PAID, c.paid);
    Enter(form, f4952::L2, c.prior);
    Enter(form, f4952::L4B, c.netGain);
    Enter(form, f4952::L4C, c.capitalGain);
    Enter(form, f4952::L4E, c.elected);
    Enter(form, f4952::L5, c.expenses);
    Compute(form);
    EXPECT_EQ(Value(form, f4952::L3), c.paid + c.k1 + c.prior);
    EXPECT_EQ(Value(form, f4952::L4A), c.interest + c.dividends);
    EXPECT_EQ(Value(form, f4952::L4E), c.electedCounted);
    EXPECT_EQ(Value(form, f4952::L6), c.netIncome);
    EXPECT_EQ(Value(form, f4952::L7), c.carryover);
    EXPECT_EQ(Value(form, f4952::L8), c.deduction);
    EXPECT_EQ(SummaryValue(sys, kForm4952Summary, 1, f4952_summary::kDeduction), c.deduction);
    EXPECT_EQ(SummaryValue(sys, kForm4952Summary, 1, f4952_summary::kCarryover), c.carryover);
    EXPECT_EQ(SummaryValue(sys, kForm4952Summary, 1, f4952_summary::kElectedGain), c.electedCounted);
  }
}

TEST_F(BusinessDeductionFormsTest, BothDeductionsReachScheduleAInARecalculation) {
  Enter(0, f1040::FILING_STATUS, '1');
  Enter(0, f1040::L8A, 40'000);
  const int form = Add(f4952::kFormType, scha::L11, schedule);
  Enter(form, f4952::L1_PAID, 100'000);
  // Two moves in the year: each its own copy, the deductions added.
  for (const Amount goods : {120'000, 30'000}) {
    const int move = Add(f3903::kFormType, scha::L18, schedule);
    Enter(move, f3903::L1, 60);
    Enter(move, f3903::L4, goods);
  }
  Enter(schedule, scha::L9A, 500'000);
  RecalcAll();
  EXPECT_EQ(Value(schedule, scha::L11), 40'000);
  EXPECT_EQ(Value(schedule, scha::L12), 540'000);
  EXPECT_EQ(Value(schedule, scha::L18), 150'000);
  EXPECT_EQ(Value(form, f4952::L7), 60'000);
}

}  // namespace
}  // namespace kelvra::calc
