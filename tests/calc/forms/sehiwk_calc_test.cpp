#include "calc/forms/sehiwk_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/sehiwk_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace sehiwk = forms::sehiwk;

class SelfEmployedHealthWorksheetTest : public testing::CompiledReturnTest {};

TEST_F(SelfEmployedHealthWorksheetTest, AQuarterOfThePremiumsUpToTheEarnedIncome) {
  struct Case {
    Amount premiums, yourEarnings, spouseEarnings, halfTax, keogh;
    Amount earned, deduction;
  };
  const int index = Add(sehiwk::kFormType, f1040::L26);
  for (const Case& c : {
           Case{400'000, 1'000'000, 0, 70'648, 100'000, 829'352, 100'000},
           Case{400'000, 80'000, 0, 0, 0, 80'000, 80'000},
           Case{400'000, 50'000, 40'000, 0, 0, 90'000, 90'000},   // both spouses' earnings
           Case{400'000, 100'000, 0, 7'065, 100'000, 0, 0},        // never below 0
           Case{400'001, 1'000'000, 0, 0, 0, 1'000'000, 100'000},  // 1,000.0025 to the cent
           Case{0, 1'000'000, 0, 0, 0, 1'000'000, 0},
       }) {
    Enter(0, f1040::L26_PREMIUMS, c.premiums);
    Enter(0, f1040::L25, c.halfTax);
    Enter(0, f1040::L27, c.keogh);
    SetTotal(sys, totals::kNetEarnings, c.yourEarnings);
    SetTotal(sys, totals::kNetEarnings + 1, c.spouseEarnings);
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Value(index, sehiwk::L3), c.earned) << c.premiums << " " << c.yourEarnings;
    EXPECT_EQ(Value(index, sehiwk::L4), c.deduction) << c.premiums << " " << c.yourEarnings;
    EXPECT_EQ(Value(0, f1040::L26), c.deduction) << c.premiums << " " << c.yourEarnings;
  }
}

}  // namespace
}  // namespace kelvra::calc
