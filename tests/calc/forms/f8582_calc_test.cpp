#include "calc/forms/f8582_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/f8582_fields.h"
#include "forms/form_types.h"
#include "forms/sche_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace f8582 = forms::f8582;
namespace sche = forms::sche;

// A return with wages and rental properties, computed as a whole: Schedule E's passive
// rentals go through Form 8582 and line 18 takes what it allows.
class Form8582Test : public testing::CompiledReturnTest {
 protected:
  void Status(char fs) { Enter(0, f1040::FILING_STATUS, fs); }
  void Wages(Amount wages) {
    const int w2 = Add(forms::type::W2, *MainLines(sys).FieldOf(f1040::L7_WAGES));
    Enter(w2, forms::w2::BOX1, wages);
  }
  // A rental in column `column` of a new Schedule E copy: rents less repairs.
  int Rental(int column, Amount rents, Amount repairs, Amount active = ' ', Amount prior = 0) {
    if (sche_ == 0) sche_ = Add(sche::kFormType, f1040::L18_SCHE);
    Enter(sche_, static_cast<std::uint8_t>(sche::L3_1 + column), rents);
    Enter(sche_, static_cast<std::uint8_t>(sche::L14_1 + column), repairs);
    Enter(sche_, static_cast<std::uint8_t>(sche::ACTIVE_PARTICIPATION_1 + column), active);
    Enter(sche_, static_cast<std::uint8_t>(sche::PRIOR_UNALLOWED_1 + column), prior);
    return sche_;
  }
  int Form8582() {
    for (int i = 1; i <= sys.store.LastCopyIndex; ++i) {
      if (sys.store.copies[static_cast<std::size_t>(i)].CopyType == f8582::kFormType) return i;
    }
    return 0;
  }
  Amount Line(f1040::Field line) { return MainLines(sys).Value(line); }

  int sche_ = 0;
};

// A joint return with one rental losing 6,000 and wages of 90,000, 140,000 or 160,000.
struct AllowanceCase {
  Amount wages, line18, carryover;
};

class Form8582AllowanceTest : public Form8582Test, public ::testing::WithParamInterface<AllowanceCase> {};

TEST_P(Form8582AllowanceTest, AJointReturnsRentalLossIsAllowedInFullOrByTheAllowanceThatIsLeft) {
  const AllowanceCase& c = GetParam();
  Status('2');
  Wages(c.wages);
  const int sched = Rental(0, 1'200'000, 1'800'000);
  RecalcAll();
  const int form = Form8582();
  ASSERT_GT(form, 0) << "a passive loss brings Form 8582";
  EXPECT_EQ(Value(form, f8582::L6), c.wages);
  EXPECT_EQ(Value(sched, sche::L22_1), -600'000);
  EXPECT_EQ(Value(sched, sche::L23_1), c.line18);
  EXPECT_EQ(Line(f1040::L18), c.line18);
  EXPECT_EQ(SummaryValue(sys, kPassiveActivities, 1, passive::kUnallowed), c.carryover);
  EXPECT_EQ(CountOf(forms::type::F8582W1) + CountOf(forms::type::F8582W2) + CountOf(forms::type::F8582W3), 3);
}

INSTANTIATE_TEST_SUITE_P(Wages, Form8582AllowanceTest,
                         ::testing::Values(AllowanceCase{9'000'000, -600'000, 0},
                                           AllowanceCase{14'000'000, -500'000, 100'000},
                                           AllowanceCase{16'000'000, 0, 600'000}));

TEST_F(Form8582Test, ModifiedAgiSubtractsTheKeoghDeductionAndCountsNonpassiveRentals) {
  Status('1');
  Wages(13'000'000);
  Enter(0, f1040::L27_KEOGH, 1'000'000);
  Rental(0, 1'200'000, 1'800'000);
  Rental(1, 500'000, 100'000);  // B: a rental with 4,000 of profit
  Enter(sche_, sche::PASSIVE_2, 'N');  // not passive: it counts in modified AGI
  RecalcAll();
  const int form = Form8582();
  ASSERT_GT(form, 0);
  // 130,000 of wages + 4,000 of the nonpassive rental - 10,000 of Keogh.
  EXPECT_EQ(Value(form, f8582::L6), 12'400'000);
  EXPECT_EQ(Value(form, f8582::L9), 600'000);
}

TEST_F(Form8582Test, MarriedFilingSeparatelyTakesTheFormsAnswerOrElseTheMainForms) {
  struct Case {
    Amount formAnswer, mainAnswer;
    Amount line5, line9;
  } const cases[] = {{'N', ' ', 7'500'000, 600'000}, {'Y', 'N', 0, 0}, {' ', 'N', 7'500'000, 600'000},
                     {' ', 'Y', 0, 0}};
  Status('3');
  Wages(3'000'000);
  Rental(0, 1'200'000, 1'800'000);
  RecalcAll();
  const int form = Form8582();
  ASSERT_GT(form, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(char(c.formAnswer));
    Enter(form, f8582::LIVED_WITH_SPOUSE, c.formAnswer);
    Enter(0, f1040::MFS_LIVED_WITH_SPOUSE, c.mainAnswer);
    RecalcAll();
    EXPECT_EQ(Value(form, f8582::L5), c.line5);
    EXPECT_EQ(Value(form, f8582::L9), c.line9);
  }
}

TEST_F(Form8582Test, ARentalWithoutActiveParticipationOffsetsOnlyPassiveIncome) {
  Status('2');
  Wages(5'000'000);
  Rental(0, 1'200'000, 1'800'000, 'N');  // A: 6,000 lost, no active participation
  Rental(1, 600'000, 200'000);            // B: 4,000 of passive income
  RecalcAll();
  const int form = Form8582();
  ASSERT_GT(form, 0);
  EXPECT_EQ(Value(form, f8582::L2B), 600'000);
  EXPECT_EQ(Value(form, f8582::L1A), 400'000);
  EXPECT_EQ(Value(form, f8582::L9), 0);
  EXPECT_EQ(Value(sche_, sche::L23_1), -400'000);
  EXPECT_EQ(Line(f1040::L18), 0);
}

TEST_F(Form8582Test, APriorYearLossIsAllowedWithTheYearsAndTheRestCarriesOver) {
  // A profit of 2,000 and 5,000 not allowed in 1992; modified AGI of 145,000 allows 2,500 of
  // the 3,000 overall loss: line 23 shows the 4,500 allowed of the 5,000, and 500 carries.
  Status('2');
  Wages(14'500'000);
  const int sched = Rental(0, 1'200'000, 1'000'000, 'Y', 500'000);
  RecalcAll();
  const int form = Form8582();
  ASSERT_GT(form, 0);
  EXPECT_EQ(Value(form, f8582::L1A), 200'000);
  EXPECT_EQ(Value(form, f8582::L1C), 500'000);
  EXPECT_EQ(Value(form, f8582::L9), 250'000);
  EXPECT_EQ(Value(form, f8582::L11), 450'000);
  EXPECT_EQ(Value(sched, sche::L22_1), 200'000);
  EXPECT_EQ(Value(sched, sche::L23_1), -450'000);
  EXPECT_EQ(Line(f1040::L18), -250'000);
  EXPECT_EQ(SummaryValue(sys, kPassiveActivities, 1, passive::kUnallowed), 50'000);
}

TEST_F(Form8582Test, AnOverriddenLine6Stands) {
  Status('2');
  Wages(5'000'000);
  Rental(0, 1'200'000, 1'800'000);
  RecalcAll();
  const int form = Form8582();
  ASSERT_GT(form, 0);
  Override(form, f8582::L6, 15'000'000);
  RecalcAll();
  EXPECT_EQ(Value(form, f8582::L9), 0);
  EXPECT_EQ(Line(f1040::L18), 0);
}

}  // namespace
}  // namespace kelvra::calc
