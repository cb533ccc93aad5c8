// Form 8829 over the real screens, computed through its Schedule C: the business percentage,
// the income limit's order with the carryovers to 1994, the home's depreciation, and the
// deduction on Schedule C line 30.
#include <gtest/gtest.h>

#include <tuple>

#include "calc/calc_routines.h"
#include "calc/copy_summary.h"
#include "calc/forms/f8829_calc.h"
#include "forms/f1040_fields.h"
#include "forms/f4562h_fields.h"
#include "forms/f8829_fields.h"
#include "forms/schc_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace f8829 = forms::f8829;
namespace schc = forms::schc;

class Form8829Test : public testing::CompiledReturnTest {
 protected:
  Form8829Test() {
    schedule = Add(schc::kFormType, f1040::L12);
    home = Add(f8829::kFormType, schc::L30, schedule);
  }
  // The Schedule C's tentative profit is its gross receipts alone.
  void ComputeWithProfit(Amount profit) {
    Enter(schedule, schc::L1, profit);
    Live(schedule);
    CalcCopy(sys, schedule);
  }
  // An office of 10% of the home: mortgage interest of the home 10,000.00 (1,000.00 for the
  // business), repairs of the office 500.00, utilities of the home 20,000.00 (2,000.00), and a
  // building of 80,000.00 in service since 1990 (8,000.00 business basis, 254.00 a year).
  void EnterOffice() {
    Enter(home, f8829::L1, 200);
    Enter(home, f8829::L2, 2'000);
    Enter(home, f8829::L10B, 1'000'000);
    Enter(home, f8829::L18A, 50'000);
    Enter(home, f8829::L19B, 2'000'000);
    EnterText(home, f8829::IN_SERVICE, "06-15-90");
    Enter(home, f8829::L35, 10'000'000);
    Enter(home, f8829::L36, 2'000'000);
  }
  int schedule = 0;
  int home = 0;
};

TEST_F(Form8829Test, TheTentativeProfitLimitsOperatingExpensesThenDepreciationAndTheRestCarriesOver) {
  struct Case {
    const char* what;
    Amount profit, operatingCarried, excessCarried;
    Amount left, allowedOperating, allowedExcess, deduction, operatingTo1994, excessTo1994;
  } const cases[] = {
      {"all allowed", 1'000'000, 0, 0, 900'000, 250'000, 25'400, 375'400, 0, 0},
      {"with 1992's carryovers", 1'000'000, 30'000, 10'000, 900'000, 280'000, 35'400, 415'400, 0, 0},
      {"depreciation cut in part", 360'000, 0, 0, 260'000, 250'000, 10'000, 360'000, 0, 15'400},
      {"operating expenses cut", 200'000, 0, 0, 100'000, 100'000, 0, 200'000, 150'000, 25'400},
      {"below the interest: only it", 50'000, 0, 0, 0, 0, 0, 100'000, 250'000, 25'400},
      {"a loss", -100'000, 0, 0, 0, 0, 0, 100'000, 250'000, 25'400},
  };
  EnterOffice();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(home, f8829::L23, c.operatingCarried);
    Enter(home, f8829::L29, c.excessCarried);
    ComputeWithProfit(c.profit);
    EXPECT_EQ(Value(home, f8829::L7), 1'000);
    EXPECT_EQ(Value(home, f8829::L8), c.profit);
    EXPECT_EQ(Value(home, f8829::L14), 100'000);
    EXPECT_EQ(Value(home, f8829::L15), c.left);
    EXPECT_EQ(Value(home, f8829::L24), 250'000 + c.operatingCarried);
    EXPECT_EQ(Value(home, f8829::L25), c.allowedOperating);
    EXPECT_EQ(Value(home, f8829::L28), 25'400);
    EXPECT_EQ(Value(home, f8829::L31), c.allowedExcess);
    EXPECT_EQ(Value(home, f8829::L34), c.deduction);
    EXPECT_EQ(Value(home, f8829::L41), c.operatingTo1994);
    EXPECT_EQ(Value(home, f8829::L42), c.excessTo1994);
    EXPECT_EQ(Value(schedule, schc::L30), c.deduction);
    EXPECT_EQ(Value(schedule, schc::L31), c.profit - c.deduction);
  }
}

TEST_F(Form8829Test, DayCareHoursAndTheDateOfServiceSetThePercentages) {
  Enter(home, f8829::L1, 500);
  Enter(home, f8829::L2, 2'000);
  Enter(home, f8829::L4, 2'190);  // six hours a day all year
  Enter(home, f8829::L35, 10'000'000);
  // 39 years from 05-13-93, by the month of service.
  EnterText(home, f8829::IN_SERVICE, "07-10-93");
  ComputeWithProfit(10'000'000);
  EXPECT_EQ(Value(home, f8829::L3), 2'500);
  EXPECT_EQ(Value(home, f8829::L5), kHoursInYear);
  EXPECT_EQ(Value(home, f8829::L6), 2'500);
  EXPECT_EQ(Value(home, f8829::L7), 625);
  EXPECT_EQ(Value(home, f8829::L38), 625'000);
  EXPECT_EQ(Lines(f8829::kFormType).Text(f8829::L39), " 1.177");
  EXPECT_EQ(Value(home, f8829::L40), 7'356);  // 6,250.00 x 1.177% = 73.5625

  // A home in service before 1987 keeps the rate the preparer enters.
  EnterText(home, f8829::IN_SERVICE, "03-01-85");
  EnterText(home, f8829::L39, "3.5");
  ComputeWithProfit(10'000'000);
  EXPECT_EQ(Value(home, f8829::L40), 21'875);
}

TEST_F(Form8829Test, TheHomesForm4562LineTakesItsBasisDepreciationAndRecoveryPeriod) {
  const int line = Add(forms::f4562h::kFormType, f8829::L40, home);
  EnterOffice();
  for (const auto& [date, period, depreciation] : {std::tuple{"06-15-90", "31.5", Amount{25'400}},
                                                   std::tuple{"05-12-93", "31.5", Amount{15'872}},
                                                   std::tuple{"05-13-93", "39.0", Amount{12'840}}}) {
    SCOPED_TRACE(date);
    EnterText(home, f8829::IN_SERVICE, date);
    ComputeWithProfit(1'000'000);
    Live(line);
    CalcCopy(sys, line);
    EXPECT_EQ(Value(line, forms::f4562h::BASIS), 800'000);
    EXPECT_EQ(Value(line, forms::f4562h::DEPRECIATION), depreciation);
    EXPECT_EQ(Lines(forms::f4562h::kFormType).Text(forms::f4562h::RECOVERY_PERIOD), period);
  }
}

}  // namespace
}  // namespace kelvra::calc
