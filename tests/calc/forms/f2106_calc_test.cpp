// Form 2106 over the real screens: Part I's columns with the reimbursements and the 80% meals
// limit, the vehicles by the standard mileage rate or by actual expenses with the depreciation
// engine and the automobile limit, and what the form gives the return: Schedule A line 19,
// Form 1040 line 7 and earned income (never self-employment income), the minimum tax
// adjustment, and the depreciation of a Form 4562 on line 4.
#include <gtest/gtest.h>

#include "calc/calc_routines.h"
#include "calc/copy_summary.h"
#include "forms/asset_fields.h"
#include "forms/f1040_fields.h"
#include "forms/f2106_fields.h"
#include "forms/f4562_fields.h"
#include "forms/scha_fields.h"
#include "forms/schse_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace f2106 = forms::f2106;
namespace f4562 = forms::f4562;
namespace asset = forms::asset;
namespace scha = forms::scha;

class Form2106CalcTest : public testing::CompiledReturnTest {
 protected:
  Form2106CalcTest() { form = Add(f2106::kFormType, f1040::FORM_2106); }
  void Compute(int index) {
    Live(index);
    CalcCopy(sys, index);
  }
  Amount Published(int copy, int slot) { return SummaryValue(sys, kForm2106Summary, copy, slot); }
  // Vehicle 1 driven `total` miles in 1993, `business` of them for business.
  void Drive(Amount total, Amount business) {
    Enter(form, f2106::L12_1, total);
    Enter(form, f2106::L13_1, business);
  }
  int form = 0;
};

TEST_F(Form2106CalcTest, ReimbursementsComeOffEachColumnAndMealsCountAt80Percent) {
  struct Case {
    const char* what;
    Amount reimbursedA, reimbursedB;
    Amount line8A, line8B, line9B, line10, excess;
  } const cases[] = {
      // Column A: 100.00 + 500.00 + 50.00 = 650.00; column B: 400.00 of meals.
      {"nothing reimbursed", 0, 0, 65'000, 40'000, 32'000, 97'000, 0},
      {"part reimbursed", 60'000, 10'000, 5'000, 30'000, 24'000, 29'000, 0},
      {"column A over-reimbursed", 70'000, 10'000, -5'000, 30'000, 24'000, 24'000, 5'000},
      {"both over-reimbursed", 70'000, 50'000, -5'000, -10'000, 0, 0, 15'000},
  };
  Enter(form, f2106::L2, 10'000);
  Enter(form, f2106::L3, 50'000);
  Enter(form, f2106::L4_EXPENSES, 5'000);
  Enter(form, f2106::L5, 40'000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(form, f2106::L7A, c.reimbursedA);
    Enter(form, f2106::L7B, c.reimbursedB);
    Compute(form);
    EXPECT_EQ(Value(form, f2106::L4), 5'000);
    EXPECT_EQ(Value(form, f2106::L6A), 65'000);
    EXPECT_EQ(Value(form, f2106::L6B), 40'000);
    EXPECT_EQ(Value(form, f2106::L8A), c.line8A);
    EXPECT_EQ(Value(form, f2106::L8B), c.line8B);
    EXPECT_EQ(Value(form, f2106::L9A), std::max<Amount>(c.line8A, 0));
    EXPECT_EQ(Value(form, f2106::L9B), c.line9B);
    EXPECT_EQ(Value(form, f2106::L10), c.line10);
    EXPECT_EQ(Published(1, f2106_summary::kDeduction), c.line10);
    EXPECT_EQ(Published(1, f2106_summary::kExcessReimbursements), c.excess);
  }
}

TEST_F(Form2106CalcTest, AVehicleGoesByTheStandardMileageRateUntilActualExpensesAreEntered) {
  Drive(15'000, 10'000);
  Enter(form, f2106::L16_1, 2'000);
  Compute(form);
  EXPECT_EQ(Value(form, f2106::L14_1), 6667);       // 66.67% business use
  EXPECT_EQ(Value(form, f2106::L17_1), 3'000);    // 15,000 less 10,000 and 2,000 commuting
  EXPECT_EQ(Value(form, f2106::L22_1), 280'000);    // 10,000 miles at 28 cents
  EXPECT_EQ(Value(form, f2106::L29_1), 0);
  EXPECT_EQ(Value(form, f2106::L1), 280'000);

  // Gasoline and repairs entered: the actual expenses, at the business percentage.
  Enter(form, f2106::L23_1, 300'000);
  Compute(form);
  EXPECT_EQ(Value(form, f2106::L22_1), 0);
  EXPECT_EQ(Value(form, f2106::L26_1), 300'000);
  EXPECT_EQ(Value(form, f2106::L27_1), 200'010);
  EXPECT_EQ(Value(form, f2106::L1), 200'010);

  // The preparer's choice stands over the entries.
  Enter(form, f2106::EXPENSE_METHOD_1, '1');
  Compute(form);
  EXPECT_EQ(Value(form, f2106::L1), 280'000);
}

TEST_F(Form2106CalcTest, VehicleDepreciationGoesThroughTheEngineWithTheAutomobileLimit) {
  struct Case {
    const char* what;
    const char* inService;
    Amount total, business, cost, section179;
    const char* method;
    std::int32_t rate;
    Amount basis, byRate, line35, cap, businessCap, allowed, minimumTax, businessPart;
  } const cases[] = {
      // 30,000.00 at 20% is 6,000.00, limited to the 1993 cap.
      {"1993 car, all business", "03-15-93", 20'000, 20'000, 3'000'000, 0, "200 DB", 2000, 3'000'000, 600'000,
       600'000, 286'000, 286'000, 286'000, 0, 100'000},
      // Section 179 first, within the same cap.
      {"with section 179", "03-15-93", 20'000, 20'000, 3'000'000, 1'000'000, "200 DB", 2000, 2'000'000, 400'000,
       1'400'000, 286'000, 286'000, 286'000, 0, 100'000},
      // 40% business use: straight line over 5 years under the alternative system, no section
      // 179, and the cap at 40%.
      {"40% business use", "03-15-93", 20'000, 8'000, 3'000'000, 500'000, "SL", 1000, 1'200'000, 120'000,
       120'000, 286'000, 114'400, 114'400, 0, 40'000},
      // A 1991 car in its third year: 19.20% under the cap; the minimum tax's 150% rate is 17.85%.
      {"1991 car", "06-01-91", 10'000, 10'000, 1'000'000, 0, "200 DB", 1920, 1'000'000, 192'000, 192'000,
       255'000, 255'000, 192'000, 13'500, 100'000},
  };
  Enter(form, f2106::L23_1, 100'000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterText(form, f2106::L11_1, c.inService);
    Drive(c.total, c.business);
    Enter(form, f2106::L30_1, c.cost);
    Enter(form, f2106::L31_1, c.section179);
    Compute(form);
    EXPECT_EQ(Value(form, f2106::L32_1), c.basis);
    EXPECT_EQ(Text(form, f2106::L33_METHOD_1), std::string(c.method).append(6 - std::string(c.method).size(), ' '));
    EXPECT_EQ(Value(form, f2106::L33_1), c.rate);
    EXPECT_EQ(Value(form, f2106::L34_1), c.byRate);
    EXPECT_EQ(Value(form, f2106::L35_1), c.line35);
    EXPECT_EQ(Value(form, f2106::L36_1), c.cap);
    EXPECT_EQ(Value(form, f2106::L37_1), c.businessCap);
    EXPECT_EQ(Value(form, f2106::L38_1), c.allowed);
    EXPECT_EQ(Value(form, f2106::L38_1), std::min(c.line35, c.businessCap));
    EXPECT_EQ(Value(form, f2106::L28_1), c.allowed);
    EXPECT_EQ(Value(form, f2106::L27_1), c.businessPart);
    EXPECT_EQ(Value(form, f2106::L1), c.businessPart + c.allowed);
    EXPECT_EQ(Published(1, f2106_summary::kMinimumTaxAdjustment), c.minimumTax);
  }
}

TEST_F(Form2106CalcTest, TheReturnTakesTheDeductionAsItemizedAndTheExcessAsWagesNotSelfEmployment) {
  Enter(form, f2106::L3, 100'000);
  Enter(form, f2106::L5, 50'000);
  Enter(form, f2106::L7B, 80'000);  // meals reimbursed 300.00 beyond their cost
  // The spouse's form, whose vehicle is an older car with a minimum tax adjustment.
  Enter(0, f1040::FILING_STATUS, '2');
  const int spouse = Add(f2106::kFormType, f1040::FORM_2106);
  Enter(spouse, f2106::OWNER, '2');
  Enter(spouse, f2106::L7A, 20'000);
  EnterText(spouse, f2106::L11_2, "06-01-91");
  Enter(spouse, f2106::L12_2, 10'000);
  Enter(spouse, f2106::L13_2, 10'000);
  Enter(spouse, f2106::L30_2, 1'000'000);
  RecalcAll();

  EXPECT_EQ(Value(form, f2106::L10), 100'000);
  EXPECT_EQ(Value(spouse, f2106::L10), 172'000);  // 192,000 of depreciation less 200.00 reimbursed
  ASSERT_EQ(CountOf(scha::kFormType), 1);         // added for the deduction
  const int scheduleA = core::FindCopy(sys, scha::kFormType, 1);
  EXPECT_EQ(Value(scheduleA, scha::L19_F2106), 272'000);
  EXPECT_EQ(Value(scheduleA, scha::L19_F2106_FLAG), 'X');
  EXPECT_EQ(Value(0, f1040::L7_REIMBURSEMENTS), 30'000);
  EXPECT_EQ(Total(sys, totals::kForm2106), 30'000);
  EXPECT_EQ(Total(sys, totals::kForm2106 + 1), 0);
  EXPECT_EQ(Total(sys, totals::kEarnedIncome), 30'000);
  EXPECT_EQ(Total(sys, totals::kNetEarnings), 0);
  EXPECT_EQ(CountOf(forms::schse::kFormType), 0);
  EXPECT_EQ(SummaryValue(sys, kDepreciationAdjustments, 1, depreciation_adjustments::kPost1986), 13'500);
  EXPECT_EQ(SummaryValue(sys, kDepreciationAdjustments, 1, depreciation_adjustments::kPre1987), 0);
}

TEST_F(Form2106CalcTest, AForm4562OnLine4GivesTheDepreciationOfOtherPropertyToItsOwner) {
  Enter(form, f2106::OWNER, '2');
  Enter(form, f2106::L4_EXPENSES, 10'000);
  const int depreciation = Add(f4562::kFormType, f2106::L4_DEPRECIATION, form);
  const int computer = Add(asset::kFormType, f4562::ASSET_COUNT, depreciation);
  EnterText(computer, asset::IN_SERVICE, "03-15-93");
  Enter(computer, asset::METHOD, '2');
  Enter(computer, asset::CLASS, 2);
  Enter(computer, asset::COST, 200'000);
  RecalcAll();
  EXPECT_EQ(Value(form, f2106::L4_DEPRECIATION), 40'000);
  EXPECT_EQ(Value(form, f2106::L4), 50'000);
  EXPECT_EQ(Value(depreciation, f4562::ACTIVITY_CODE), 'S');
}

}  // namespace
}  // namespace kelvra::calc
