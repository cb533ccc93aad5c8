#include "calc/forms/eicwk_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/copy_summary.h"
#include "calc/qualifying_children.h"
#include "core/form_access.h"
#include "forms/eicsup_fields.h"
#include "forms/eicwk_fields.h"
#include "forms/f1040_fields.h"
#include "forms/f1040a_fields.h"
#include "forms/f2441_fields.h"
#include "forms/scha_fields.h"
#include "forms/schc_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace eicwk = forms::eicwk;
namespace eicsup = forms::eicsup;

QualifyingChild Child(std::string name, int born, bool student = false, bool disabled = false) {
  QualifyingChild child;
  child.name = std::move(name);
  child.birthYear = born;
  child.student = student;
  child.disabled = disabled;
  child.ssn = "123-45-6789";
  child.relationship = "SON";
  child.months = "12";
  return child;
}

class EarnedIncomeCreditTest : public testing::CompiledReturnTest {
 protected:
  // A text line without the blanks that fill it to its width.
  std::string Shown(int index, std::uint8_t field) {
    std::string text = Text(index, field);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  // A return's figures as the main computation leaves them before line 56.
  void Figures(char status, Amount wages, Amount adjustedGrossIncome) {
    Enter(0, f1040::FILING_STATUS, status);
    Enter(0, f1040::L7, wages);
    Enter(0, f1040::L23, adjustedGrossIncome);
    Enter(0, f1040::L30, 0);
  }
  int Worksheet() { return worksheet_ > 0 ? worksheet_ : (worksheet_ = Add(eicwk::kFormType, f1040::L56)); }
  void Compute() { ComputeCopyAt(sys, Worksheet()); }

 private:
  int worksheet_ = 0;
};

TEST_F(EarnedIncomeCreditTest, ScheduleShowsTheQualifyingChildren) {
  WriteQualifyingChild(sys, 1, Child("ANN", 90, true, true));
  WriteQualifyingChild(sys, 2, Child("BOB", 70, true, false));
  Figures('2', 1'000'000, 1'000'000);
  Compute();
  const int wk = Worksheet();
  EXPECT_EQ(Shown(wk, eicwk::CHILD_NAME_1), "ANN");
  EXPECT_EQ(Shown(wk, eicwk::CHILD_BORN_1), "90");
  // The student and disabled boxes are for a child born before 1975 only.
  EXPECT_EQ(Value(wk, eicwk::CHILD_STUDENT_1), 0);
  EXPECT_EQ(Value(wk, eicwk::CHILD_DISABLED_1), 0);
  EXPECT_EQ(Shown(wk, eicwk::CHILD_BORN_2), "70");
  EXPECT_EQ(Value(wk, eicwk::CHILD_STUDENT_2), 'X');
  EXPECT_EQ(Value(wk, eicwk::CHILD_DISABLED_2), 0);
  EXPECT_EQ(Shown(wk, eicwk::CHILD_SSN_2), "123-45-6789");
  EXPECT_EQ(Shown(wk, eicwk::CHILD_RELATION_2), "SON");
  EXPECT_EQ(Shown(wk, eicwk::CHILD_MONTHS_2), "12");
  EXPECT_EQ(Value(wk, eicwk::CHILDREN), 2);

  // A slot emptied since clears its row.
  ClearQualifyingChildren(sys);
  WriteQualifyingChild(sys, 1, Child("ANN", 90));
  Compute();
  EXPECT_EQ(Shown(wk, eicwk::CHILD_NAME_2), "");
  EXPECT_EQ(Shown(wk, eicwk::CHILD_BORN_2), "");
  EXPECT_EQ(Value(wk, eicwk::CHILD_STUDENT_2), 0);
  EXPECT_EQ(Shown(wk, eicwk::CHILD_SSN_2), "");
  EXPECT_EQ(Value(wk, eicwk::CHILDREN), 1);
}

TEST_F(EarnedIncomeCreditTest, BasicCreditOnEarnedIncomeOrTheSmallerOnAdjustedGrossIncome) {
  struct Case {
    const char* what;
    int children;
    char status;
    Amount wages, nontaxable, agi;
    Amount earned, onEarned, onIncome, credit;
  };
  for (const Case& c : {
           Case{"one child", 1, '1', 700'000, 0, 700'000, 700'000, 130'000, 0, 130'000},
           Case{"nontaxable pay counts", 1, '4', 600'000, 100'000, 600'000, 700'000, 130'000, 0, 130'000},
           Case{"two children", 2, '2', 1'000'000, 0, 1'000'000, 1'000'000, 151'100, 0, 151'100},
           // Earned income in the maximum band, more income from elsewhere.
           Case{"income above $12,200", 1, '1', 1'000'000, 0, 2'000'000, 1'000'000, 143'400, 40'000, 40'000},
           Case{"income at the limit", 1, '1', 1'000'000, 0, 2'305'000, 1'000'000, 143'400, 0, 0},
           Case{"income a cent below it", 1, '1', 1'000'000, 0, 2'304'999, 1'000'000, 143'400, 400, 400},
           Case{"income above the limit", 1, '1', 1'000'000, 0, 2'305'001, 1'000'000, 143'400, 0, 0},
           Case{"earned above the limit", 1, '1', 2'305'001, 0, 2'305'001, 2'305'001, 0, 0, 0},
           Case{"married filing separately", 1, '3', 700'000, 0, 700'000, 700'000, 0, 0, 0},
           Case{"no qualifying child", 0, '1', 700'000, 0, 700'000, 700'000, 0, 0, 0},
       }) {
    ClearQualifyingChildren(sys);
    for (int slot = 1; slot <= c.children; ++slot) WriteQualifyingChild(sys, slot, Child("KID", 85 + slot));
    Figures(c.status, c.wages, c.agi);
    Enter(0, f1040::L56_NONTAXABLE, c.nontaxable);
    Compute();
    const int wk = Worksheet();
    EXPECT_EQ(Value(wk, eicwk::L4), c.earned) << c.what;
    EXPECT_EQ(Value(wk, eicwk::L5), c.onEarned) << c.what;
    EXPECT_EQ(Value(wk, eicwk::L6), c.agi) << c.what;
    EXPECT_EQ(Value(wk, eicwk::L7), c.onIncome) << c.what;
    EXPECT_EQ(Value(wk, eicwk::L8), c.credit) << c.what;
    EXPECT_EQ(Value(wk, eicwk::L17), c.credit) << c.what;
    EXPECT_EQ(Value(0, f1040::L56), c.credit) << c.what;
  }
}

TEST_F(EarnedIncomeCreditTest, SelfEmploymentEarningsBringTheirWorksheet) {
  WriteQualifyingChild(sys, 1, Child("KID", 88));
  Figures('2', 300'000, 700'000);
  SetTotal(sys, totals::kNetEarnings, 300'000);
  SetTotal(sys, totals::kNetEarnings + 1, 150'000);
  SetTotal(sys, totals::kHalfSelfEmploymentTax, 21'194);
  SetTotal(sys, totals::kHalfSelfEmploymentTax + 1, 10'597);
  Compute();
  ASSERT_EQ(CountOf(eicsup::kFormType), 1);
  const int support = core::FindCopy(sys, eicsup::kFormType, 1);
  EXPECT_EQ(Value(support, eicsup::L1), 450'000);
  EXPECT_EQ(Value(support, eicsup::L2), 31'791);
  EXPECT_EQ(Value(support, eicsup::L3), 418'209);
  const int wk = Worksheet();
  EXPECT_EQ(Value(wk, eicwk::L3), 418'209);
  EXPECT_EQ(Value(wk, eicwk::L4), 718'209);
  EXPECT_EQ(Value(wk, eicwk::L8), 132'700);  // $7,175 x 0.185 = 1,327.375
  // A loss lowers the earned income.
  SetTotal(sys, totals::kNetEarnings, -100'000);
  SetTotal(sys, totals::kNetEarnings + 1, 0);
  SetTotal(sys, totals::kHalfSelfEmploymentTax, 0);
  SetTotal(sys, totals::kHalfSelfEmploymentTax + 1, 0);
  Compute();
  EXPECT_EQ(Value(wk, eicwk::L3), -100'000);
  EXPECT_EQ(Value(wk, eicwk::L4), 200'000);
}

TEST_F(EarnedIncomeCreditTest, HealthInsuranceCreditAtMostThePremiums) {
  struct Case {
    Amount premiums, agi, health;
  };
  WriteQualifyingChild(sys, 1, Child("KID", 88));
  for (const Case& c : {
           Case{0, 700'000, 0},
           Case{100'000, 700'000, 42'200},    // $7,025 x 0.06 = 421.50
           Case{30'000, 700'000, 30'000},     // the premiums paid
           Case{100'000, 2'000'000, 13'000},  // on the income: 465 - 7,825 x 0.04285
       }) {
    Figures('1', 700'000, c.agi);
    Enter(0, f1040::L26_PREMIUMS, c.premiums);
    Compute();
    const int wk = Worksheet();
    EXPECT_EQ(Value(wk, eicwk::PREMIUMS), c.premiums) << c.premiums << " " << c.agi;
    EXPECT_EQ(Value(wk, eicwk::L11), c.health) << c.premiums << " " << c.agi;
    EXPECT_EQ(Total(sys, totals::kHealthInsuranceCredit), c.health) << c.premiums << " " << c.agi;
  }
  // Premiums entered on the schedule stand when the main form has none.
  Figures('1', 700'000, 700'000);
  Enter(0, f1040::L26_PREMIUMS, 0);
  const int wk = Worksheet();
  Enter(wk, eicwk::PREMIUMS, 20'000);
  Compute();
  EXPECT_EQ(Value(wk, eicwk::L11), 20'000);
  EXPECT_EQ(Value(0, f1040::L56), 130'000 + 20'000);
}

TEST_F(EarnedIncomeCreditTest, ExtraCreditForAChildBornThisYearUnlessTheChildCareCreditIsClaimed) {
  WriteQualifyingChild(sys, 1, Child("BABY", 93));
  WriteQualifyingChild(sys, 2, Child("KID", 88));
  Figures('2', 700'000, 700'000);
  Compute();
  const int wk = Worksheet();
  EXPECT_EQ(Value(wk, eicwk::L14), 35'100);  // $7,025 x 0.05 = 351.25
  EXPECT_EQ(Value(wk, eicwk::NO_EXTRA_CREDIT), 0);
  EXPECT_EQ(Value(wk, eicwk::L15), 137'000 + 35'100);  // two children: 1,369.875
  EXPECT_EQ(Value(0, f1040::L56), 172'100);

  Add(forms::f2441::kFormType, f1040::L41);
  Compute();
  EXPECT_EQ(Value(wk, eicwk::L14), 0);
  EXPECT_EQ(Value(wk, eicwk::NO_EXTRA_CREDIT), 'X');
  EXPECT_EQ(Value(0, f1040::L56), 137'000);
}

TEST_F(EarnedIncomeCreditTest, AlternativeMinimumTaxReducesTheCredit) {
  WriteQualifyingChild(sys, 1, Child("KID", 88));
  Figures('1', 700'000, 700'000);
  Enter(0, f1040::L48, 50'000);
  Compute();
  const int wk = Worksheet();
  EXPECT_EQ(Text(wk, eicwk::AMT_LABEL), "AMT");
  EXPECT_EQ(Value(wk, eicwk::L16), 50'000);
  EXPECT_EQ(Value(0, f1040::L56), 80'000);

  Enter(0, f1040::L48, 200'000);
  Compute();
  EXPECT_EQ(Value(0, f1040::L56), 0);

  Enter(0, f1040::L48, 0);
  Compute();
  EXPECT_EQ(Text(wk, eicwk::AMT_LABEL), "   ");
  EXPECT_EQ(Value(wk, eicwk::L16), 0);
  EXPECT_EQ(Value(0, f1040::L56), 130'000);
}

class EarnedIncomeCreditMainTest : public testing::CompiledReturnTest {};

// The main computation adds the worksheet for a return that can take the credit.
struct LineCase {
  const char* what;
  char status;
  Amount wages;
  const char* born;  // the one dependent's birth year; none when empty
  int worksheets;
  Amount credit;
};

class EarnedIncomeCreditLineTest : public testing::CompiledReturnTest,
                                   public ::testing::WithParamInterface<LineCase> {};

TEST_P(EarnedIncomeCreditLineTest, AddedForAQualifyingChildAndNotForASeparateReturn) {
  const LineCase& c = GetParam();
  Enter(0, f1040::FILING_STATUS, c.status);
  const int w2 = Add(forms::w2::kFormType, f1040::L7_WAGES);
  Enter(w2, forms::w2::BOX1, c.wages);
  if (*c.born != 0) {
    EnterText(0, f1040::DEP_NAME_1, "KID");
    EnterText(0, f1040::DEP_RELATION_1, "DAUGHTER");
    EnterText(0, f1040::DEP_MONTHS_1, "12");
    EnterText(0, f1040::DEP_BORN_1, c.born);
    Enter(0, f1040::DEP_CODE_1, '1');
  }
  RecalcAll();
  EXPECT_EQ(CountOf(eicwk::kFormType), c.worksheets);
  EXPECT_EQ(Value(0, f1040::L56), c.credit);
  EXPECT_EQ(Value(0, f1040::L60), c.credit + Value(0, f1040::L54));
}

INSTANTIATE_TEST_SUITE_P(
    Returns, EarnedIncomeCreditLineTest,
    ::testing::Values(LineCase{"QualifyingChild", '4', 700'000, "88", 1, 130'000},
                      LineCase{"DependentTooOld", '4', 700'000, "70", 0, 0},
                      LineCase{"NoDependent", '1', 700'000, "", 0, 0},
                      LineCase{"MarriedFilingSeparately", '3', 700'000, "88", 0, 0},
                      LineCase{"IncomeAboveTheLimit", '4', 2'305'001, "88", 0, 0}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return std::string(param.param.what); });

// A schedule the calculation added goes once the income no longer allows the credit, with the
// line it supplied, but never while a form at or after it is open in the editor (its copy
// would move), and not when the preparer overrode one of its figures. On a joint return its
// name line names both spouses.
TEST_F(EarnedIncomeCreditMainTest, TheScheduleGoesWhenTheIncomeNoLongerAllowsTheCredit) {
  Enter(0, f1040::FILING_STATUS, '2');
  EnterText(0, f1040::FIRST_NAME, "PAT");
  EnterText(0, f1040::LAST_NAME, "DOE");
  EnterText(0, f1040::SPOUSE_FIRST_NAME, "LEE");
  EnterText(0, f1040::DEP_NAME_1, "KID");
  EnterText(0, f1040::DEP_MONTHS_1, "12");
  EnterText(0, f1040::DEP_BORN_1, "88");
  Enter(0, f1040::DEP_CODE_1, '1');
  const int job = Add(forms::w2::kFormType, f1040::L7_WAGES);
  Enter(job, forms::w2::OWNER, '1');
  Enter(job, forms::w2::BOX1, 900'000);
  RecalcAll();
  ASSERT_EQ(CountOf(eicwk::kFormType), 1);
  const int schedule = core::FindCopy(sys, eicwk::kFormType, 1);
  EXPECT_EQ(Text(schedule, eicwk::NAME).rfind("PAT & LEE DOE ", 0), 0u) << Text(schedule, eicwk::NAME);
  EXPECT_GT(Value(0, f1040::L56), 0);

  Enter(job, forms::w2::BOX1, 6'900'000);
  const int later = Add(forms::w2::kFormType, f1040::L7_WAGES);  // after the schedule
  Enter(later, forms::w2::OWNER, '2');
  Enter(later, forms::w2::BOX1, 100);
  sys.OpenCopies = {0, later};
  RecalcAll();
  EXPECT_EQ(CountOf(eicwk::kFormType), 1) << "a form after it is open";
  EXPECT_EQ(Value(0, f1040::L56), 0);

  Override(schedule, eicwk::L2, 100);
  sys.OpenCopies = {0};
  RecalcAll();
  EXPECT_EQ(CountOf(eicwk::kFormType), 1) << "it holds the preparer's figure";

  Live(schedule);
  sys.store.FieldStateOf(eicwk::kFormType)[eicwk::L2] = 0;
  RecalcFrom(0);
  EXPECT_EQ(CountOf(eicwk::kFormType), 0);
  EXPECT_EQ(Value(0, f1040::L56), 0);
  EXPECT_EQ(sys.store.FieldStateOf(f1040::kFormType)[f1040::L56], 0);
  // The copies after it moved up and are whole.
  const int moved = core::FindCopy(sys, forms::w2::kFormType, 2);
  EXPECT_EQ(moved, later - 1);
  EXPECT_EQ(Value(moved, forms::w2::BOX1), 100);
  EXPECT_EQ(Value(0, f1040::L7_SPOUSE_WAGES), 100);
  sys.OpenCopies.clear();
}

// The health insurance credit is figured before Schedule A, whose medical expenses it
// reduces, so one recalculation leaves line 34 and the schedule agreeing.
TEST_F(EarnedIncomeCreditMainTest, HealthInsuranceCreditReducesScheduleAMedicalExpenses) {
  Enter(0, f1040::FILING_STATUS, '4');
  const int w2 = Add(forms::w2::kFormType, f1040::L7_WAGES);
  Enter(w2, forms::w2::BOX1, 1'000'000);
  EnterText(0, f1040::DEP_NAME_1, "KID");
  EnterText(0, f1040::DEP_RELATION_1, "SON");
  EnterText(0, f1040::DEP_MONTHS_1, "12");
  EnterText(0, f1040::DEP_BORN_1, "85");
  Enter(0, f1040::DEP_CODE_1, '1');
  Enter(0, f1040::L26_PREMIUMS, 100'000);
  const int scheduleA = Add(forms::scha::kFormType, f1040::L34);
  Enter(scheduleA, forms::scha::L1_EXPENSES, 900'000);
  RecalcAll();
  // $10,000 of earned income: the health credit is its maximum, $465.
  EXPECT_EQ(Value(scheduleA, forms::scha::L1_HEALTH_CREDIT), 46'500);
  EXPECT_EQ(Value(scheduleA, forms::scha::L4), 900'000 - 46'500 - 75'000);
  EXPECT_EQ(Value(0, f1040::L34), 900'000 - 46'500 - 75'000);
  EXPECT_EQ(Value(0, f1040::L56), 143'400 + 46'500);
}

// A statutory employee's wages go to his Schedule C, not line 7, and bear no self-employment
// tax; they are earned income all the same, through the self-employed worksheet.
TEST_F(EarnedIncomeCreditMainTest, AStatutoryEmployeesWagesAreEarnedIncome) {
  Enter(0, f1040::FILING_STATUS, '4');
  const int w2 = Add(forms::w2::kFormType, f1040::L7_WAGES);
  Enter(w2, forms::w2::BOX1, 700'000);
  Enter(w2, forms::w2::STATUTORY_EMPLOYEE, 'X');
  const int business = Add(forms::schc::kFormType, f1040::L12);
  Enter(business, forms::schc::STATUTORY_EMPLOYEE, 'X');
  EnterText(0, f1040::DEP_NAME_1, "KID");
  EnterText(0, f1040::DEP_RELATION_1, "SON");
  EnterText(0, f1040::DEP_MONTHS_1, "12");
  EnterText(0, f1040::DEP_BORN_1, "88");
  Enter(0, f1040::DEP_CODE_1, '1');
  RecalcAll();
  ASSERT_EQ(Value(0, f1040::L7), 0);
  ASSERT_EQ(CountOf(eicsup::kFormType), 1);
  const int support = core::FindCopy(sys, eicsup::kFormType, 1);
  EXPECT_EQ(Value(support, eicsup::L3), 0);
  EXPECT_EQ(Value(support, eicsup::L4), 700'000);
  EXPECT_EQ(Value(support, eicsup::L5), 700'000);
  const int wk = core::FindCopy(sys, eicwk::kFormType, 1);
  EXPECT_EQ(Value(wk, eicwk::L4), 700'000);
  // The same credit as $7,000 of wages on line 7 gives.
  EXPECT_EQ(Value(0, f1040::L56), 130'000);
}

class EarnedIncomeCreditForm1040ATest : public testing::CompiledReturnTest {
 protected:
  EarnedIncomeCreditForm1040ATest() : CompiledReturnTest(forms::f1040a::kFormType) {}
};

TEST_F(EarnedIncomeCreditForm1040ATest, CreditOnLine28c) {
  Enter(0, forms::f1040a::FILING_STATUS, '4');
  const int w2 = Add(forms::w2::kFormType, forms::f1040a::L7_WAGES);
  Enter(w2, forms::w2::BOX1, 1'000'000);
  EnterText(0, forms::f1040a::DEP_NAME_1, "KID");
  EnterText(0, forms::f1040a::DEP_RELATION_1, "SON");
  EnterText(0, forms::f1040a::DEP_MONTHS_1, "12");
  EnterText(0, forms::f1040a::DEP_BORN_1, "85");
  Enter(0, forms::f1040a::DEP_CODE_1, '1');
  RecalcAll();
  EXPECT_EQ(CountOf(eicwk::kFormType), 1);
  EXPECT_EQ(Value(0, forms::f1040a::L28C), 143'400);
}

}  // namespace
}  // namespace kelvra::calc
