#include "calc/forms/f2441_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/copy_summary.h"
#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/f1040a_fields.h"
#include "forms/f2441_fields.h"
#include "forms/provider_fields.h"
#include "forms/sch2_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace f2441 = forms::f2441;
namespace provider = forms::provider;

TEST(CareCreditRate, FallsAPointForEachTwoThousandDollarsOrPartAboveTenThousand) {
  struct Case {
    Amount agi;
    std::int32_t rate;
  };
  for (const Case c : {Case{-50'000, 3000}, {0, 3000}, {1'000'000, 3000}, {1'000'001, 2900}, {1'200'000, 2900},
                       {1'200'001, 2800}, {1'900'000, 2500}, {2'600'001, 2100}, {2'800'000, 2100},
                       {2'800'001, 2000}, {10'000'000, 2000}, {2'000'000'000, 2000}}) {
    EXPECT_EQ(CareCreditRate(c.agi), c.rate) << c.agi;
  }
}

class CareFormTest : public testing::CompiledReturnTest {
 protected:
  explicit CareFormTest(std::uint8_t mainType = 1) : CompiledReturnTest(mainType) {}

  MainLines Main() { return MainLines(sys); }
  void Status(char fs) { Main().PutChar(f1040::FILING_STATUS, fs); }
  void Earned(Amount yours, Amount spouses) {
    Main().Put(f1040::EARNED_INCOME, yours);
    Main().Put(f1040::SPOUSE_EARNED_INCOME, spouses);
  }
  Amount Line(f1040::Field line) { return Main().Value(line); }
  std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  // A Form 2441 on line 41 with its expenses on the first provider line, computed on its own.
  // A number of persons other than 0 is the preparer's, overriding the count of the
  // dependents.
  int AddForm(Amount paid, Amount persons) {
    form = Add(f2441::kFormType, f1040::L41);
    Enter(form, f2441::AMOUNT_1, paid);
    Persons(persons);
    return form;
  }
  void Persons(Amount persons) {
    Live(form);
    sys.store.FieldStateOf(f2441::kFormType)[f2441::L3] = 0;
    if (persons != 0) Override(form, f2441::L3, persons);
  }
  void Compute() { ComputeCopyAt(sys, form); }
  Amount On(f2441::Field line) { return Value(form, line); }

  int form = 0;
};

TEST_F(CareFormTest, TheCreditIsTheRateOfTheExpensesWithinTheLimitAndTheSmallerEarnedIncome) {
  Status('2');
  Earned(2'000'000, 150'000);
  Main().Put(f1040::L31, 1'500'000);
  AddForm(300'000, 0);
  Enter(form, f2441::AMOUNT_2, 50'000);
  Compute();
  EXPECT_EQ(On(f2441::L2), 350'000);
  EXPECT_EQ(On(f2441::L3), 1);  // at least one qualifying person
  EXPECT_EQ(On(f2441::L4), 240'000);
  EXPECT_EQ(On(f2441::L6), 150'000);
  EXPECT_EQ(On(f2441::L7), 150'000);  // the spouse earned least
  EXPECT_EQ(On(f2441::L9), 2700);
  EXPECT_EQ(On(f2441::L10), 40'500);
  EXPECT_EQ(Line(f1040::L41), 40'500);
  EXPECT_EQ(Trimmed(Main().Text(f1040::L41_LABEL)), "");

  // Two persons raise the limit to $4,800; a single filer's own earned income is both limits.
  Status('1');
  Persons(2);
  Compute();
  EXPECT_EQ(On(f2441::L4), 350'000);
  EXPECT_EQ(On(f2441::L6), 2'000'000);
  EXPECT_EQ(On(f2441::L7), 350'000);
  EXPECT_EQ(Line(f1040::L41), 94'500);

  // The preparer's qualified expenses stand.
  Override(form, f2441::L4, 100'000);
  Compute();
  EXPECT_EQ(Line(f1040::L41), 27'000);
}

TEST_F(CareFormTest, TheTentativeMinimumTaxLimitsTheCreditAndLabelsIt) {
  Earned(2'000'000, 2'000'000);
  Main().Put(f1040::L31, 3'000'000);
  Main().Put(f1040::L40, 250'000);
  AddForm(240'000, 1);
  SetTotal(sys, totals::kTentativeMinimumTax, 200'000);
  Compute();
  EXPECT_EQ(On(f2441::L10), 48'000);
  EXPECT_EQ(On(f2441::CREDIT), 48'000);  // $500 of room
  EXPECT_EQ(Trimmed(Main().Text(f1040::L41_LABEL)), "");

  SetTotal(sys, totals::kTentativeMinimumTax, 220'000);
  Compute();
  EXPECT_EQ(Line(f1040::L41), 30'000);
  EXPECT_EQ(Trimmed(Main().Text(f1040::L41_LABEL)), "AMT");
  EXPECT_EQ(Trimmed(Text(form, f2441::CREDIT_LABEL)), "AMT");

  // Above line 40 the tentative minimum tax leaves no credit.
  SetTotal(sys, totals::kTentativeMinimumTax, 300'000);
  Compute();
  EXPECT_EQ(Line(f1040::L41), 0);

  SetTotal(sys, totals::kTentativeMinimumTax, 0);
  Compute();
  EXPECT_EQ(Line(f1040::L41), 48'000);
  EXPECT_EQ(Trimmed(Main().Text(f1040::L41_LABEL)), "");
}

TEST_F(CareFormTest, BenefitsAreExcludedUpToTheSmallestLimitAndTakeTheirShareOfTheExpenseLimit) {
  struct Case {
    const char* what;
    Amount benefits, forfeited, paid, persons, excluded, taxable, qualified;
  };
  for (const Case c : {
           Case{"within every limit", 200'000, 0, 600'000, 2, 200'000, 0, 280'000},
           Case{"above $5,000", 600'000, 0, 700'000, 2, 500'000, 100'000, 0},
           // What is forfeited was never received: neither excluded nor taxed.
           Case{"forfeited", 300'000, 50'000, 600'000, 1, 250'000, 0, 0},
           Case{"forfeited, expenses below the rest", 300'000, 50'000, 200'000, 1, 200'000, 50'000, 0},
           Case{"expenses below the benefits", 300'000, 0, 100'000, 1, 100'000, 200'000, 0},
       }) {
    SCOPED_TRACE(c.what);
    Status('2');
    Earned(3'000'000, 3'000'000);
    Main().Put(f1040::L31, 6'000'000);
    if (form == 0) AddForm(0, 0);
    Enter(form, f2441::AMOUNT_1, c.paid);
    Persons(c.persons);
    Enter(form, f2441::L12, c.forfeited);
    SetTotal(sys, totals::kW2DependentCare, c.benefits);
    Compute();
    EXPECT_EQ(On(f2441::L11), c.benefits);
    EXPECT_EQ(On(f2441::L19), c.excluded);
    EXPECT_EQ(On(f2441::L20), c.taxable);
    EXPECT_EQ(Total(sys, totals::kDependentCareExclusion), c.excluded);
    EXPECT_EQ(Total(sys, totals::kTaxableDependentCare), c.taxable);
    EXPECT_EQ(On(f2441::L25), c.qualified);
    EXPECT_EQ(On(f2441::L4), c.qualified);
    EXPECT_EQ(Line(f1040::L41), c.qualified / 5);  // 20%
  }

  // Without benefits Part III is empty again and nothing is taxable.
  SetTotal(sys, totals::kW2DependentCare, 0);
  Compute();
  EXPECT_EQ(On(f2441::L19), 0);
  EXPECT_EQ(On(f2441::L25), 0);
  EXPECT_EQ(Total(sys, totals::kTaxableDependentCare), 0);
  EXPECT_EQ(On(f2441::L4), 100'000);
}

TEST_F(CareFormTest, ASeparateFilerWhoLivedWithTheSpouseExcludesHalfAndGetsNoCredit) {
  Status('3');
  Main().PutChar(f1040::MFS_LIVED_WITH_SPOUSE, 'Y');
  Earned(3'000'000, 0);
  Main().Put(f1040::L31, 3'000'000);
  AddForm(400'000, 1);
  SetTotal(sys, totals::kW2DependentCare, 100'000);
  Compute();
  EXPECT_EQ(On(f2441::L7), 140'000);
  EXPECT_EQ(On(f2441::L10), 0);  // the credit needs a joint return
  EXPECT_EQ(Line(f1040::L41), 0);

  // The spouse's earned income, which such a filer enters, does not lift the $2,500 limit.
  SetTotal(sys, totals::kW2DependentCare, 400'000);
  Override(form, f2441::L17, 1'000'000);
  Compute();
  EXPECT_EQ(On(f2441::L17), 1'000'000);
  EXPECT_EQ(On(f2441::L19), 250'000);
  EXPECT_EQ(On(f2441::L20), 150'000);

  // Living apart all year, the filer counts as unmarried: the full exclusion and the credit.
  Main().PutChar(f1040::MFS_LIVED_WITH_SPOUSE, 'N');
  SetTotal(sys, totals::kW2DependentCare, 100'000);
  Compute();
  EXPECT_EQ(On(f2441::L19), 100'000);
  EXPECT_EQ(On(f2441::L10), 28'000);  // $1,400 at 20%
}

TEST_F(CareFormTest, TheProviderListTakesTheProvidersAndLeavesTheStatementMarkers) {
  AddForm(0, 1);
  EnterText(form, f2441::NAME_1, "Happy Days Care");
  EnterText(form, f2441::ID_2, "12-3456789");
  Enter(form, f2441::AMOUNT_2, 10'000);
  const int list = Add(provider::kFormType, f2441::NAME_1, form);
  Enter(list, provider::AMOUNT_1, 100'000);
  Enter(list, provider::AMOUNT_6, 25'000);
  Compute();
  EXPECT_EQ(Value(list, provider::TOTAL), 125'000);
  EXPECT_EQ(On(f2441::L2), 125'000);
  EXPECT_EQ(Text(form, f2441::NAME_1), "See Statement   " + std::string(9, ' '));  // 25 wide
  EXPECT_EQ(Text(form, f2441::AMOUNT_LABEL), "See Stmt   ");
  EXPECT_EQ(Trimmed(Text(form, f2441::ID_2)), "");
  EXPECT_EQ(On(f2441::AMOUNT_2), 0);
}

TEST_F(CareFormTest, WithoutTheListTheMarkersAreClearedAndTheOwnLinesAddUp) {
  AddForm(30'000, 1);
  EnterText(form, f2441::NAME_1, "See Statement");
  EnterText(form, f2441::AMOUNT_LABEL, "See Stmt");
  EnterText(form, f2441::NAME_2, "Grandma");
  Enter(form, f2441::AMOUNT_2, 20'000);
  Compute();
  EXPECT_EQ(Trimmed(Text(form, f2441::NAME_1)), "");
  EXPECT_EQ(Trimmed(Text(form, f2441::AMOUNT_LABEL)), "");
  EXPECT_EQ(Trimmed(Text(form, f2441::NAME_2)), "Grandma");
  EXPECT_EQ(On(f2441::L2), 50'000);
}

// Through the main computation with the forms' own routines: the W-2 benefits above the
// exclusion join line 7 with "DCB", and the credit reaches line 41.
TEST_F(CareFormTest, TheMainComputationTakesTheTaxableBenefitsAndTheCredit) {
  namespace w2 = forms::w2;
  Status('1');
  const int job = Add(w2::kFormType, f1040::L7_WAGES);
  Enter(job, w2::OWNER, '1');
  Enter(job, w2::BOX1, 2'000'000);
  Enter(job, w2::BOX10, 600'000);
  AddForm(700'000, 2);
  RecalcAll();
  EXPECT_EQ(On(f2441::L11), 600'000);
  EXPECT_EQ(On(f2441::L20), 100'000);
  EXPECT_EQ(Line(f1040::L7), 2'100'000);
  EXPECT_EQ(Line(f1040::L7_DEPENDENT_CARE), 100'000);
  EXPECT_EQ(Trimmed(Main().Text(f1040::L7_LABEL)), "DCB");
  EXPECT_EQ(Line(f1040::L31), 2'100'000);
  EXPECT_EQ(Line(f1040::EARNED_INCOME), 2'100'000);
  EXPECT_EQ(On(f2441::L25), 0);  // the exclusion used the whole $4,800
  EXPECT_EQ(Line(f1040::L41), 0);
  // The exclusion is limited by the earned income before the taxable benefits, the credit by
  // the earned income and adjusted gross income with them, however often the form runs.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(On(f2441::L16), 2'000'000);
    EXPECT_EQ(On(f2441::L5), 2'100'000);
    EXPECT_EQ(On(f2441::L8), 2'100'000);
    EXPECT_EQ(On(f2441::L20), 100'000);
    ComputeCopyAt(sys, form);
  }

  // Smaller benefits leave room for the credit, and line 7 without a label.
  Enter(job, w2::BOX10, 200'000);
  RecalcAll();
  EXPECT_EQ(Line(f1040::L7), 2'000'000);
  EXPECT_EQ(Line(f1040::L7_DEPENDENT_CARE), 0);
  EXPECT_EQ(Trimmed(Main().Text(f1040::L7_LABEL)), "");
  EXPECT_EQ(On(f2441::L4), 280'000);
  EXPECT_EQ(On(f2441::L9), 2500);
  EXPECT_EQ(Line(f1040::L41), 70'000);
}

class Schedule2Test : public CareFormTest {
 protected:
  Schedule2Test() : CareFormTest(forms::f1040a::kFormType) {}
};

// Schedule 2 keeps Form 2441's lines in the same places: the same computation, its credit on
// Form 1040A line 23a.
TEST_F(Schedule2Test, TheSameComputationGivesLine23a) {
  Earned(2'000'000, 0);
  Main().Put(f1040::L31, 1'000'000);
  form = Add(forms::sch2::kFormType, forms::f1040a::L23A);
  Enter(form, forms::sch2::AMOUNT_1, 100'000);
  Compute();
  EXPECT_EQ(Value(form, forms::sch2::L2), 100'000);
  EXPECT_EQ(Value(form, forms::sch2::L9), 3000);
  EXPECT_EQ(Value(0, forms::f1040a::L23A), 30'000);
}

}  // namespace
}  // namespace kelvra::calc
