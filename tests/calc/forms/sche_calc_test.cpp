#include "calc/forms/sche_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/form_types.h"
#include "forms/sche_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace sche = forms::sche;
namespace f1040 = forms::f1040;

class ScheduleECalcTest : public testing::CompiledReturnTest {
 protected:
  int AddScheduleE() { return Add(sche::kFormType, f1040::L18_SCHE); }
  void Compute(int index) { ComputeCopyAt(sys, index); }
  Amount Published(int copy, int slot) { return SummaryValue(sys, kScheduleESummary, copy, slot); }
};

// One property in each column: what is entered, and the lines that follow.
struct PropertyCase {
  const char* what;
  Amount rents, royalties, repairs, depreciation;
  Amount personalUse;  // line 2's answer
  Amount line21, line22, line23;
};

TEST_F(ScheduleECalcTest, EachPropertysIncomeOrLossAndItsDeductibleRentalLoss) {
  const PropertyCase cases[] = {
      {"rental profit", 1'200'000, 0, 500'000, 300'000, 'N', 800'000, 400'000, 0},
      {"rental loss", 1'200'000, 0, 1'500'000, 300'000, 'N', 1'800'000, -600'000, -600'000},
      {"personal use: no loss", 500'000, 0, 700'000, 0, 'Y', 700'000, -200'000, 0},
      {"royalty loss stays off line 23", 0, 100'000, 150'000, 0, ' ', 150'000, -50'000, 0},
  };
  for (const PropertyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int index = AddScheduleE();
    Enter(index, sche::L3_2, c.rents);  // column B, so the column offsets are exercised
    Enter(index, sche::L4_2, c.royalties);
    Enter(index, sche::L14_2, c.repairs);
    Enter(index, sche::L20_2, c.depreciation);
    Enter(index, sche::PERSONAL_USE_2, c.personalUse);
    Compute(index);
    EXPECT_EQ(Value(index, sche::L19_2), c.repairs);
    EXPECT_EQ(Value(index, sche::L21_2), c.line21);
    EXPECT_EQ(Value(index, sche::L22_2), c.line22);
    EXPECT_EQ(Value(index, sche::L23_2), c.line23);
    EXPECT_EQ(Value(index, sche::L22_1), 0);
  }
}

TEST_F(ScheduleECalcTest, TheCopysTotalsAddIncomesAndLossesOfItsThreeProperties) {
  const int index = AddScheduleE();
  // A: rents 12,000 less 15,000 of expenses (every expense line) and 3,000 of depreciation.
  Enter(index, sche::L3_1, 1'200'000);
  const sche::Field expenses[] = {sche::L5_1,  sche::L6_1,  sche::L7_1,  sche::L8_1,  sche::L9_1,
                                  sche::L10_1, sche::L11_1, sche::L12_1, sche::L13_1, sche::L14_1,
                                  sche::L15_1, sche::L16_1, sche::L17_1, sche::L18_1};
  for (const sche::Field f : expenses) Enter(index, f, 100'000);
  Enter(index, sche::L13_1, 200'000);
  Enter(index, sche::L20_1, 300'000);
  // B: royalties of 2,500, not a passive activity.
  Enter(index, sche::L4_2, 250'000);
  // C: a small rental loss the preparer limited by hand.
  Enter(index, sche::L3_3, 100'000);
  Enter(index, sche::L16_3, 300'000);
  Override(index, sche::L23_3, -50'000);
  Compute(index);

  EXPECT_EQ(Value(index, sche::L19_1), 1'500'000);
  EXPECT_EQ(Value(index, sche::L21_1), 1'800'000);
  EXPECT_EQ(Value(index, sche::L22_1), -600'000);
  EXPECT_EQ(Value(index, sche::L23_3), -50'000);
  EXPECT_EQ(Value(index, sche::L24), 250'000);
  EXPECT_EQ(Value(index, sche::L25), -650'000);
  EXPECT_EQ(Value(index, sche::L26), -400'000);
  EXPECT_EQ(Published(1, sche_summary::kResult), -400'000);
  EXPECT_EQ(Published(1, sche_summary::kNonpassive), 250'000);
}

TEST_F(ScheduleECalcTest, APropertysDepreciationIsThatOfTheForm4562OnItsLine20) {
  const int index = AddScheduleE();
  Add(forms::type::F4562, sche::L20_2, index);
  Publish(sys, kForm4562Summary, 1, f4562_summary::kDepreciation, 300'000);
  Enter(index, sche::L3_2, 1'200'000);
  Enter(index, sche::L14_2, 1'500'000);
  Enter(index, sche::L20_1, 50'000);  // column A has no Form 4562: as entered
  Compute(index);
  EXPECT_EQ(Value(index, sche::L20_2), 300'000);
  EXPECT_EQ(Value(index, sche::L22_2), -600'000);
  EXPECT_EQ(Value(index, sche::L20_1), 50'000);
}

TEST_F(ScheduleECalcTest, APropertyIsPassiveByItsAnswerOrElseByWhetherItIsARental) {
  struct Case {
    Amount answer;
    bool rental, passive;
  } const cases[] = {{' ', true, true},  {' ', false, false}, {'Y', false, true},
                     {'y', false, true}, {'N', true, false},  {'n', true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsPassiveProperty(c.answer, c.rental), c.passive) << char(c.answer) << c.rental;
  }
}

TEST_F(ScheduleECalcTest, Line18IsTheSumOfEveryCopysTotal) {
  const int first = AddScheduleE();
  Enter(first, sche::L3_1, 1'200'000);
  Enter(first, sche::L14_1, 1'500'000);
  Enter(first, sche::L20_1, 300'000);
  const int second = AddScheduleE();
  Enter(second, sche::L3_1, 400'000);
  Enter(second, sche::L17_1, 100'000);
  RecalcAll();
  MainLines main(sys);
  EXPECT_EQ(main.Value(f1040::L18_SCHE), -300'000);
  EXPECT_EQ(main.Value(f1040::L18), -300'000);
}

}  // namespace
}  // namespace kelvra::calc
