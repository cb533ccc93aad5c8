#include "calc/forms/schf_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "calc/forms/passive_activities.h"
#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/f4562_fields.h"
#include "forms/f8582_fields.h"
#include "forms/form_types.h"
#include "forms/sche_fields.h"
#include "forms/schf_fields.h"
#include "forms/schse_fields.h"
#include "forms/stmt_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace schf = forms::schf;
namespace f1040 = forms::f1040;

class ScheduleFCalcTest : public testing::CompiledReturnTest {
 protected:
  int AddScheduleF() { return Add(schf::kFormType, f1040::L19); }
  void Compute(int index) { ComputeCopyAt(sys, index); }
  Amount Published(int copy, int slot) { return SummaryValue(sys, kScheduleFSummary, copy, slot); }
  Amount Line(f1040::Field line) { return MainLines(sys).Value(line); }
};

TEST_F(ScheduleFCalcTest, CashMethodIncomeLessTheFarmExpensesIsTheNetFarmProfit) {
  const int farm = AddScheduleF();
  Enter(farm, schf::L1, 3'000'000);  // livestock bought for resale, sold
  Enter(farm, schf::L2, 2'200'000);
  Enter(farm, schf::L4, 5'000'000);
  Enter(farm, schf::L5A, 90'000);  // the gross amounts of 5a, 6a and 8a are not income
  Enter(farm, schf::L5B, 40'000);
  Enter(farm, schf::L6A, 700'000);
  Enter(farm, schf::L6B, 600'000);
  Enter(farm, schf::L7A, 100'000);
  Enter(farm, schf::L7B, 55'000);
  Enter(farm, schf::L7C, 20'000);
  Enter(farm, schf::L8A, 400'000);
  Enter(farm, schf::L8B, 300'000);
  Enter(farm, schf::L8D, 50'000);
  Enter(farm, schf::L9, 10'000);
  Enter(farm, schf::L10, 5'000);
  Enter(farm, schf::L38, 9'900'000);  // Part III is not this farm's income
  Enter(farm, schf::L12, 120'000);
  Enter(farm, schf::L16, 800'000);  // as entered while no Form 4562 hangs from it
  Enter(farm, schf::L18, 2'500'000);
  Enter(farm, schf::L23A, 300'000);
  Enter(farm, schf::L23B, 25'000);
  Enter(farm, schf::L26A, 60'000);
  Enter(farm, schf::L26B, 400'000);
  Enter(farm, schf::L33, 15'000);
  Enter(farm, schf::L34, 30'000);
  Compute(farm);

  EXPECT_EQ(Value(farm, schf::L3), 800'000);
  // 8,000 + 50,000 + 400 + 6,000 + 1,000 + 200 + 3,000 + 500 + 100 + 50
  EXPECT_EQ(Value(farm, schf::L11), 6'925'000);
  EXPECT_EQ(Value(farm, schf::L35), 4'250'000);
  EXPECT_EQ(Value(farm, schf::L36), 2'675'000);
  EXPECT_EQ(Value(farm, schf::OWNER), '1');
  EXPECT_EQ(Published(1, schf_summary::kOwner), '1');
  EXPECT_EQ(Published(1, schf_summary::kNetProfit), 2'675'000);
  EXPECT_EQ(Published(1, schf_summary::kGrossIncome), 6'925'000);
}

TEST_F(ScheduleFCalcTest, AnAccrualFarmsGrossIncomeIsLine51) {
  const int farm = AddScheduleF();
  Enter(farm, schf::ACCOUNTING_METHOD, '2');
  Enter(farm, schf::L4, 7'777'700);  // Part I is not this farm's income
  Enter(farm, schf::L38, 6'000'000);
  Enter(farm, schf::L39A, 80'000);
  Enter(farm, schf::L39B, 50'000);
  Enter(farm, schf::L40B, 200'000);
  Enter(farm, schf::L41A, 100'000);
  Enter(farm, schf::L41B, 9'000);
  Enter(farm, schf::L41C, 10'000);
  Enter(farm, schf::L42, 30'000);
  Enter(farm, schf::L43, 20'000);
  Enter(farm, schf::L44, 10'000);
  Enter(farm, schf::L46, 1'500'000);
  Enter(farm, schf::L47, 2'000'000);
  Enter(farm, schf::L49, 1'800'000);
  Enter(farm, schf::L24, 1'000'000);
  Compute(farm);
  EXPECT_EQ(Value(farm, schf::L45), 6'420'000);
  EXPECT_EQ(Value(farm, schf::L48), 3'500'000);
  EXPECT_EQ(Value(farm, schf::L50), 1'700'000);
  EXPECT_EQ(Value(farm, schf::L51), 4'720'000);
  EXPECT_EQ(Value(farm, schf::L11), 4'720'000);
  EXPECT_EQ(Value(farm, schf::L36), 3'720'000);
}

// Line 50 stays positive: an inventory that grew beyond what was there and bought is added.
TEST(AccrualGrossIncomeTest, ClosingInventoryBelowEqualToAndAboveTheAvailable) {
  struct Case {
    Amount income, available, closing, line50, line51;
  };
  for (const Case& c : {Case{1'000'000, 500'000, 200'000, 300'000, 700'000},
                        Case{1'000'000, 500'000, 500'000, 0, 1'000'000},
                        Case{1'000'000, 500'000, 650'000, 150'000, 1'150'000},
                        Case{0, 0, 0, 0, 0}}) {
    const AccrualGrossIncome r = ComputeAccrualGrossIncome(c.income, c.available, c.closing);
    EXPECT_EQ(r.costOfSales, c.line50) << c.closing;
    EXPECT_EQ(r.grossIncome, c.line51) << c.closing;
  }
}

TEST_F(ScheduleFCalcTest, TheFarmIsPassiveOnlyWhenItsOwnerDidNotMateriallyParticipate) {
  const int farm = AddScheduleF();
  for (const auto& [answer, passive] : {std::pair<Amount, Amount>{'N', 1}, {'n', 1}, {'Y', 0}, {' ', 0}}) {
    Enter(farm, schf::MATERIAL_PARTICIPATION, answer);
    Compute(farm);
    EXPECT_EQ(Published(1, schf_summary::kPassive), passive) << static_cast<char>(answer);
  }
}

// Line 16 is the depreciation of the Forms 4562 hung from it, and a Form 4562 of the spouse's
// farm is marked as the spouse's activity.
TEST_F(ScheduleFCalcTest, Line16TakesItsForm4562AndTheFormKnowsWhoseFarmItServes) {
  EnterText(0, f1040::SPOUSE_FIRST_NAME, "MARY");
  const int farm = AddScheduleF();
  Enter(farm, schf::OWNER, '2');
  Enter(farm, schf::L4, 2'000'000);
  const int form = Add(forms::f4562::kFormType, schf::L16, farm);
  Publish(sys, kForm4562Summary, 1, f4562_summary::kDepreciation, 350'000);
  Compute(farm);
  EXPECT_EQ(Value(farm, schf::L16), 350'000);
  EXPECT_EQ(Value(farm, schf::L36), 1'650'000);
  EXPECT_EQ(Text(farm, schf::PROPRIETOR_NAME).substr(0, 4), "MARY");
  Compute(form);
  EXPECT_EQ(Value(form, forms::f4562::ACTIVITY_CODE), 'S');
}

TEST_F(ScheduleFCalcTest, TheOtherExpensesOfTheStatementOnLine34AreAFarmExpense) {
  const int farm = AddScheduleF();
  Enter(farm, schf::L4, 1'000'000);
  const int statement = Add(forms::stmt::kFormType, schf::L34, farm);
  EnterText(statement, forms::stmt::DESCRIPTION_1, "BEDDING");
  Enter(statement, forms::stmt::AMOUNT_1, 40'000);
  Enter(statement, forms::stmt::AMOUNT_2, 2'500);
  RecalcAll();
  EXPECT_EQ(Value(farm, schf::L34), 42'500);
  EXPECT_EQ(Value(farm, schf::L36), 957'500);
}

// On a joint return each farm's profit is its owner's: the spouse's farm gives the spouse's
// Schedule SE, the taxpayer's loss offsets nothing of it, and line 19 adds the two.
TEST_F(ScheduleFCalcTest, AJointReturnWhoseSpousesFarmGivesTheSpousesScheduleSE) {
  MainLines(sys).PutChar(f1040::FILING_STATUS, '2');
  const int theirs = AddScheduleF();
  Enter(theirs, schf::OWNER, '2');
  Enter(theirs, schf::L4, 1'500'000);
  Enter(theirs, schf::L18, 500'000);
  const int his = AddScheduleF();
  Enter(his, schf::L4, 100'000);
  Enter(his, schf::L18, 400'000);
  RecalcAll();

  EXPECT_EQ(Line(f1040::L19), 700'000);
  EXPECT_EQ(Total(sys, totals::kFarmProfit), -300'000);
  EXPECT_EQ(Total(sys, totals::kFarmProfit + 1), 1'000'000);
  ASSERT_EQ(CountOf(forms::schse::kFormType), 1);
  ASSERT_TRUE(MakeCopyLive(sys, forms::schse::kFormType, 1));
  FormLines se(sys, forms::schse::kFormType);
  EXPECT_EQ(se.Value(forms::schse::OWNER), '2');
  EXPECT_EQ(se.Value(forms::schse::L1), 1'000'000);
  EXPECT_EQ(se.Value(forms::schse::L4), 923'500);
  // $9,235 at 15.3%.
  EXPECT_EQ(Line(f1040::L47), 141'296);
  EXPECT_EQ(Line(f1040::L25), 70'648);
  EXPECT_EQ(Line(f1040::SPOUSE_EARNED_INCOME), 1'000'000 - 70'648);
  EXPECT_EQ(Line(f1040::EARNED_INCOME), -300'000);
}

// Without a Schedule F, line 19 as entered is the taxpayer's farm profit.
TEST_F(ScheduleFCalcTest, WithoutAScheduleLine19CountsAsTheTaxpayers) {
  MainLines(sys).Put(f1040::L19, 500'000);
  RecalcAll();
  EXPECT_EQ(Line(f1040::L19), 500'000);
  EXPECT_EQ(Total(sys, totals::kFarmProfit), 500'000);
  EXPECT_EQ(CountOf(forms::schse::kFormType), 1);
}

// A joint return: the taxpayer's wages of 90,000, a passive rental earning 1,000 and the
// spouse's two farms, one she works (a profit of 20,000) and one she does not (a loss of
// 4,000). Form 8582 allows the passive farm's loss only up to the passive income: 1,000 of
// it reaches line 19 and 3,000 carries to 1994, while her Schedule SE counts both farms whole.
TEST_F(ScheduleFCalcTest, APassiveFarmsLossIsLimitedByForm8582ButNotForSelfEmployment) {
  MainLines(sys).PutChar(f1040::FILING_STATUS, '2');
  const int w2 = Add(forms::type::W2, *MainLines(sys).FieldOf(f1040::L7_WAGES));
  Enter(w2, forms::w2::BOX1, 9'000'000);
  const int rental = Add(forms::sche::kFormType, f1040::L18_SCHE);
  Enter(rental, forms::sche::L3_1, 500'000);
  Enter(rental, forms::sche::L14_1, 400'000);
  Enter(rental, forms::sche::ACTIVE_PARTICIPATION_1, 'Y');
  const int worked = AddScheduleF();
  Enter(worked, schf::OWNER, '2');
  Enter(worked, schf::MATERIAL_PARTICIPATION, 'Y');
  Enter(worked, schf::L4, 3'000'000);
  Enter(worked, schf::L18, 1'000'000);
  const int passive = AddScheduleF();
  Enter(passive, schf::OWNER, '2');
  Enter(passive, schf::MATERIAL_PARTICIPATION, 'N');
  EnterText(passive, schf::PRINCIPAL_PRODUCT, "PECANS");
  Enter(passive, schf::L4, 1'000'000);
  Enter(passive, schf::L18, 1'400'000);
  RecalcAll();

  ASSERT_EQ(CountOf(forms::f8582::kFormType), 1);
  ASSERT_TRUE(MakeCopyLive(sys, forms::f8582::kFormType, 1));
  FormLines form(sys, forms::f8582::kFormType);
  EXPECT_EQ(form.Value(forms::f8582::L1D), 100'000);
  EXPECT_EQ(form.Value(forms::f8582::L2B), 400'000);  // the farm is no rental real estate
  EXPECT_EQ(form.Value(forms::f8582::L3), -300'000);
  EXPECT_EQ(form.Value(forms::f8582::L9), 0);
  // Wages and the farm she works; the passive results are what the form limits.
  EXPECT_EQ(form.Value(forms::f8582::L6), 11'000'000);

  const std::vector<PassiveRecord> records = PassiveActivities(sys);
  ASSERT_EQ(records.size(), 2u);
  const auto farm = FindPassiveActivity(sys, PassiveSource(schf::kFormType, 2, 0));
  ASSERT_TRUE(farm.has_value());
  EXPECT_EQ(farm->name, "PECANS");
  EXPECT_EQ(farm->activity.group, kOtherPassive);
  EXPECT_EQ(farm->activity.unallowed, 300'000);
  EXPECT_EQ(farm->activity.allowed, 100'000);
  EXPECT_FALSE(FindPassiveActivity(sys, PassiveSource(schf::kFormType, 1, 0)).has_value());

  EXPECT_EQ(Value(worked, schf::L36), 2'000'000);
  EXPECT_EQ(Value(passive, schf::L35), 1'400'000);
  EXPECT_EQ(Value(passive, schf::L36), -100'000);
  EXPECT_EQ(Line(f1040::L18), 100'000);
  EXPECT_EQ(Line(f1040::L19), 1'900'000);
  EXPECT_EQ(Total(sys, totals::kFarmProfit + 1), 1'600'000);
  ASSERT_EQ(CountOf(forms::schse::kFormType), 1);
  ASSERT_TRUE(MakeCopyLive(sys, forms::schse::kFormType, 1));
  FormLines se(sys, forms::schse::kFormType);
  EXPECT_EQ(se.Value(forms::schse::OWNER), '2');
  EXPECT_EQ(se.Value(forms::schse::L1), 1'600'000);
  EXPECT_EQ(se.Value(forms::schse::L4), 1'477'600);
}

// A passive farm's loss of 1992 that Form 8582 did not allow is allowed only up to the farm's
// 1993 profit: line 36 nets to nothing and 2,000 carries on to 1994, while self-employment
// counts the year's profit of 1,000.
TEST_F(ScheduleFCalcTest, APassiveFarmsLossOf1992UsesUpItsProfit) {
  const int farm = AddScheduleF();
  Enter(farm, schf::MATERIAL_PARTICIPATION, 'N');
  Enter(farm, schf::L4, 500'000);
  Enter(farm, schf::L18, 400'000);
  Enter(farm, schf::PRIOR_UNALLOWED, 300'000);
  RecalcAll();
  ASSERT_EQ(CountOf(forms::f8582::kFormType), 1);
  const auto record = FindPassiveActivity(sys, PassiveSource(schf::kFormType, 1, 0));
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->name, "Sch F 1");
  EXPECT_EQ(record->activity.prior, 300'000);
  EXPECT_EQ(record->activity.unallowed, 200'000);
  EXPECT_EQ(Value(farm, schf::L36), 0);
  EXPECT_EQ(Line(f1040::L19), 0);
  EXPECT_EQ(Total(sys, totals::kFarmProfit), 100'000);
}

// A farm its owner works is no passive activity: its loss reaches line 19 in full and brings
// no Form 8582.
TEST_F(ScheduleFCalcTest, ANonpassiveFarmLossStandsWithoutForm8582) {
  const int w2 = Add(forms::type::W2, *MainLines(sys).FieldOf(f1040::L7_WAGES));
  Enter(w2, forms::w2::BOX1, 9'000'000);
  const int farm = AddScheduleF();
  Enter(farm, schf::MATERIAL_PARTICIPATION, 'Y');
  Enter(farm, schf::L4, 1'000'000);
  Enter(farm, schf::L18, 1'400'000);
  RecalcAll();
  EXPECT_EQ(CountOf(forms::f8582::kFormType), 0);
  EXPECT_TRUE(PassiveActivities(sys).empty());
  EXPECT_EQ(Value(farm, schf::L36), -400'000);
  EXPECT_EQ(Line(f1040::L19), -400'000);
}

// A joint return: the spouse's two small farms (gross incomes of 1,500 and 900, profits of 300
// in all) and the taxpayer's farm. Her Schedule SE elects the farm optional method, whose
// gross farm income is line 11 of her own farms only: two-thirds of 2,400 is the 1,600
// maximum. A figure the preparer overrides stands.
TEST_F(ScheduleFCalcTest, TheSpousesFarmOptionalMethodTakesLine11OfHerOwnFarms) {
  MainLines(sys).PutChar(f1040::FILING_STATUS, '2');
  const auto farm = [&](Amount owner, Amount gross, Amount feed) {
    const int index = AddScheduleF();
    Enter(index, schf::OWNER, owner);
    Enter(index, schf::L4, gross);
    Enter(index, schf::L18, feed);
  };
  farm('2', 150'000, 140'000);
  farm('2', 90'000, 70'000);
  farm('1', 500'000, 200'000);
  namespace schse = forms::schse;
  const int hers = Add(schse::kFormType, f1040::L47);
  Enter(hers, schse::OWNER, '2');
  Enter(hers, schse::FARM_OPTIONAL, 'X');
  RecalcAll();

  ASSERT_EQ(CountOf(schse::kFormType), 2);
  EXPECT_EQ(Value(hers, schse::OWNER), '2');
  EXPECT_EQ(Value(hers, schse::GROSS_FARM_INCOME), 240'000);
  EXPECT_EQ(Value(hers, schse::LONG_L17), 160'000);
  EXPECT_EQ(Value(hers, schse::LONG_L1), 0);
  EXPECT_EQ(Value(hers, schse::LONG_L6), 160'000);
  EXPECT_EQ(Value(hers, schse::LONG_L15), 24'480);  // 15.3% of 1,600
  // The taxpayer's own schedule: 92.35% of his 3,000 at 15.3%.
  EXPECT_EQ(Line(f1040::L47), 24'480 + 42'389);

  Override(hers, schse::GROSS_FARM_INCOME, 150'000);
  RecalcAll();
  EXPECT_EQ(Value(hers, schse::GROSS_FARM_INCOME), 150'000);
  EXPECT_EQ(Value(hers, schse::LONG_L17), 100'000);
}

}  // namespace
}  // namespace kelvra::calc
