#include "calc/forms/schd_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "calc/copy_summary.h"
#include "core/copy_delete.h"
#include "forms/caploss_fields.h"
#include "forms/f1040_fields.h"
#include "forms/form_types.h"
#include "forms/schd_fields.h"
#include "forms/schdst_fields.h"
#include "forms/schdtax_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace D = forms::schd;
namespace W = forms::caploss;
namespace T = forms::schdtax;
namespace f1040 = forms::f1040;

constexpr Amount kDollar = 100;

class ScheduleDCalcTest : public testing::CompiledReturnTest {
 protected:
  // A return of the given status whose lines 35 and 37 stand as given, with a Schedule D.
  int StartReturn(char status, Amount line35, Amount line37) {
    Enter(0, f1040::FILING_STATUS, static_cast<unsigned char>(status));
    Enter(0, f1040::L35, line35);
    Enter(0, f1040::L37, line37);
    return Add(D::kFormType, f1040::L13);
  }
  // A sale on the schedule's own row (0..2) of the short-term or long-term part.
  void Sale(int schd, bool longTerm, int row, Amount price, Amount cost) {
    const std::uint8_t first = longTerm ? D::LT_PRICE_1 : D::ST_PRICE_1;
    const auto field = [&](int offset) { return static_cast<std::uint8_t>(first + offset + 7 * row); };
    Enter(schd, field(0), price);
    Enter(schd, field(1), cost);
  }
  int Worksheet(std::uint8_t t) { return core::FindCopy(sys, t, 1); }
  void Compute(int schd) { ComputeCopyAt(sys, schd); }
};

TEST(SaleOutcome, AGainAboveTheBasisAndALossOtherwiseNothingWhenEqual) {
  EXPECT_EQ(SaleOutcome(150'000, 50'000).gain, 100'000);
  EXPECT_EQ(SaleOutcome(150'000, 50'000).loss, 0);
  EXPECT_EQ(SaleOutcome(100'000, 600'000).loss, 500'000);
  EXPECT_EQ(SaleOutcome(100'000, 100'000).loss, 0);
  EXPECT_EQ(SaleOutcome(100'000, 100'000).gain, 0);
}

// The loss limit and the carryover worksheet, by filing status and term (in dollars).
struct LossCase {
  const char* name;
  char status;
  Amount netShort, netLong, line35, line37;
  Amount line13;
  bool worksheet;
  Amount shortCarry, longCarry;
};

class ScheduleDLossTest : public ScheduleDCalcTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(ScheduleDLossTest, ALossIsLimitedAndTheRestCarriedTo1994ByTerm) {
  const LossCase& c = GetParam();
  const int schd = StartReturn(c.status, c.line35 * kDollar, c.line37 * kDollar);
  // Each net result as one sale: a loss sold for 1,000.00 below its basis, a gain above it.
  Sale(schd, false, 0, 100'000, 100'000 - c.netShort * kDollar);
  Sale(schd, true, 0, 100'000, 100'000 - c.netLong * kDollar);
  Compute(schd);
  EXPECT_EQ(Value(schd, D::L8), c.netShort * kDollar);
  EXPECT_EQ(Value(schd, D::L17), c.netLong * kDollar);
  EXPECT_EQ(Value(schd, D::L18), (c.netShort + c.netLong) * kDollar);
  EXPECT_EQ(Value(0, f1040::L13), c.line13 * kDollar);
  EXPECT_EQ(Value(schd, D::L19), c.line13 < 0 ? -c.line13 * kDollar : 0);
  EXPECT_EQ(CountOf(forms::type::CAPLOSS), c.worksheet ? 1 : 0);
  EXPECT_EQ(Value(schd, D::ST_CARRYOVER), c.shortCarry * kDollar);
  EXPECT_EQ(Value(schd, D::LT_CARRYOVER), c.longCarry * kDollar);
  EXPECT_EQ(SummaryValue(sys, kScheduleDSummary, 1, schd_summary::kShortTermWithCarryover),
            (c.netShort + c.shortCarry) * kDollar);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleDLossTest,
    ::testing::Values(
        LossCase{"single short-term loss past the limit", '1', -5'000, 0, 20'000, 15'000, -3'000, true, 2'000, 0},
        LossCase{"separate return allows 1500", '3', -5'000, 0, 20'000, 15'000, -1'500, true, 3'500, 0},
        LossCase{"a loss within the limit carries nothing", '1', -2'000, 0, 20'000, 15'000, -2'000, false, 0, 0},
        LossCase{"taxable income 0 carries both terms", '1', -1'000, -1'000, -500, 0, -2'000, true, 0, 500},
        LossCase{"long-term loss past the limit", '1', 1'000, -6'000, 20'000, 15'000, -3'000, true, 0, 2'000},
        LossCase{"a long-term gain absorbs the short-term loss", '2', -9'000, 4'000, 30'000, 20'000, -3'000, true,
                 2'000, 0}),
    [](const auto& test) {
      std::string name = test.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(ScheduleDCalcTest, TheCarryoverWorksheetLinesOfTheFiveThousandDollarLoss) {
  const int schd = StartReturn('1', 2'000'000, 1'500'000);
  Sale(schd, false, 0, 100'000, 600'000);
  Compute(schd);
  const int wk = Worksheet(forms::type::CAPLOSS);
  ASSERT_GT(wk, 0);
  EXPECT_EQ(Value(wk, W::L1), 2'000'000);
  EXPECT_EQ(Value(wk, W::L2), 300'000);
  EXPECT_EQ(Value(wk, W::L3), 2'300'000);
  EXPECT_EQ(Value(wk, W::L4), 300'000);
  EXPECT_EQ(Value(wk, W::L5), 500'000);
  EXPECT_EQ(Value(wk, W::L6), 0);
  EXPECT_EQ(Value(wk, W::L7), 300'000);
  EXPECT_EQ(Value(wk, W::L8), 300'000);
  EXPECT_EQ(Value(wk, W::L9), 200'000);
  EXPECT_EQ(Value(wk, W::L14), 0);
}

// The Capital Gain Tax Worksheet starts above the 31% bracket of each status, not the 28%.
struct BracketCase {
  char status;
  Amount bracketStart;  // dollars
};

class CapitalGainWorksheetTest : public ScheduleDCalcTest, public ::testing::WithParamInterface<BracketCase> {};

TEST_P(CapitalGainWorksheetTest, IsAddedOnlyAboveTheStartOfThe31PercentBracket) {
  const BracketCase& c = GetParam();
  const int schd = StartReturn(c.status, 0, c.bracketStart * kDollar);
  Sale(schd, true, 0, 2'000'000, 1'000'000);
  Compute(schd);
  EXPECT_EQ(CountOf(forms::type::SCHDTAX), 0) << "at the bracket start";

  Enter(0, f1040::L37, c.bracketStart * kDollar + 1);
  Compute(schd);
  const int wk = Worksheet(forms::type::SCHDTAX);
  ASSERT_GT(wk, 0) << "one cent above";
  EXPECT_EQ(Value(wk, T::L6), c.bracketStart * kDollar);
  // Only the cent above the bracket start is taxed at 28%.
  EXPECT_EQ(Value(wk, T::L7), c.bracketStart * kDollar);
  EXPECT_EQ(Value(wk, T::L8), 1);
  EXPECT_EQ(Value(0, f1040::L38_CGTW), Value(wk, T::L13));
}

INSTANTIATE_TEST_SUITE_P(Statuses, CapitalGainWorksheetTest,
                         ::testing::Values(BracketCase{'1', 53'500}, BracketCase{'2', 89'150},
                                           BracketCase{'3', 44'575}, BracketCase{'4', 76'400},
                                           BracketCase{'5', 89'150}));

TEST_F(ScheduleDCalcTest, TheWorksheetTaxesTheGainAbove31PercentAt28) {
  // Wages of 250,000.00 and a long-term gain of 100,000.00, single: taxable income 346,300.00.
  const int schd = StartReturn('1', 34'630'000, 34'630'000);
  Sale(schd, true, 0, 15'000'000, 5'000'000);
  Compute(schd);
  const int wk = Worksheet(forms::type::SCHDTAX);
  ASSERT_GT(wk, 0);
  EXPECT_EQ(Value(wk, T::L2), 10'000'000);
  EXPECT_EQ(Value(wk, T::L7), 24'630'000);
  EXPECT_EQ(Value(wk, T::L9), 7'844'000);    // 31,172 + 36% of 131,300
  EXPECT_EQ(Value(wk, T::L10), 2'800'000);
  EXPECT_EQ(Value(wk, T::L12), 11'790'680);  // 79,772 + 39.6% of 96,300
  EXPECT_EQ(Value(wk, T::L13), 10'644'000);
  EXPECT_EQ(Value(0, f1040::L38_CGTW), 10'644'000);
}

TEST_F(ScheduleDCalcTest, AShortTermLossAgainstALongTermGainLeavesTheSmallerAsTheWorksheetGain) {
  const int schd = StartReturn('1', 6'000'000, 6'000'000);
  Sale(schd, false, 0, 100'000, 400'000);
  Sale(schd, true, 1, 1'500'000, 500'000);
  Compute(schd);
  EXPECT_EQ(Value(schd, D::L18), 700'000);
  EXPECT_EQ(Value(0, f1040::L13), 700'000);
  const int wk = Worksheet(forms::type::SCHDTAX);
  ASSERT_GT(wk, 0);
  EXPECT_EQ(Value(wk, T::L2), 700'000);
}

TEST_F(ScheduleDCalcTest, TheWorksheetGoesWhenTheGainDoesUnlessItIsBeingEdited) {
  const int schd = StartReturn('1', 6'000'000, 6'000'000);
  Sale(schd, true, 0, 1'500'000, 500'000);
  Compute(schd);
  ASSERT_EQ(CountOf(forms::type::SCHDTAX), 1);

  // Open in the editor, the worksheet stays while the gain is gone.
  Sale(schd, true, 0, 500'000, 1'500'000);
  sys.OpenCopies.push_back(Worksheet(forms::type::SCHDTAX));
  Compute(schd);
  EXPECT_EQ(CountOf(forms::type::SCHDTAX), 1);
  sys.OpenCopies.clear();

  Compute(schd);
  EXPECT_EQ(CountOf(forms::type::SCHDTAX), 0);
  EXPECT_EQ(Value(0, f1040::L38_CGTW), 0);
  EXPECT_EQ(Value(schd, D::CGTW_TAX), 0);
}

TEST_F(ScheduleDCalcTest, ADeletedScheduleTakesItsWorksheetTaxFromLine38) {
  const int schd = StartReturn('1', 6'000'000, 6'000'000);
  Sale(schd, true, 0, 1'500'000, 500'000);
  Compute(schd);
  ASSERT_GT(Value(0, f1040::L38_CGTW), 0);
  ASSERT_EQ(core::DeleteCopy(sys, schd, true), 1);  // the worksheets hanging from it go too
  core::CompactCopyTable(sys);
  ASSERT_EQ(CountOf(forms::type::SCHDTAX), 0);
  RecalcAll();
  EXPECT_EQ(Value(0, f1040::L38_CGTW), 0);
  EXPECT_NE(Value(0, f1040::L38C), 'X');
}

TEST_F(ScheduleDCalcTest, DetailListsAreNettedAcrossCopiesWithTheOwnRows) {
  const int schd = StartReturn('1', 5'000'000, 4'000'000);
  Sale(schd, false, 0, 100'000, 150'000);  // loss 500.00
  namespace L = forms::schdst;
  const int first = Add(L::kFormType, D::L2_PRICE, schd);
  Enter(first, L::PRICE_1, 300'000);
  Enter(first, L::COST_1, 100'000);  // gain 2,000.00
  Enter(first, L::PRICE_12, 100'000);
  Enter(first, L::COST_12, 100'000);  // neither
  const int second = Add(L::kFormType, D::L2_PRICE, schd);
  Enter(second, L::PRICE_1, 50'000);
  Enter(second, L::COST_1, 250'000);  // loss 2,000.00
  ComputeCopyAt(sys, first);
  ComputeCopyAt(sys, second);
  Compute(schd);
  EXPECT_EQ(Value(first, L::GAIN_1), 200'000);
  EXPECT_EQ(Value(first, L::LOSS_12), 0);
  EXPECT_EQ(Value(schd, D::L2_PRICE), 450'000);
  EXPECT_EQ(Value(schd, D::L2_LOSS), 200'000);
  EXPECT_EQ(Value(schd, D::L2_GAIN), 200'000);
  EXPECT_EQ(Value(schd, D::L3), 550'000);
  EXPECT_EQ(Value(schd, D::L7_LOSS), 250'000);
  EXPECT_EQ(Value(schd, D::L8), -50'000);
}

TEST_F(ScheduleDCalcTest, OtherFormsAndEnteredItemsGoToTheirColumns) {
  const int schd = StartReturn('1', 5'000'000, 4'000'000);
  // Typed as negative numbers, entered items count as their amounts in their columns.
  Enter(schd, D::L4_LOSS_A, -40'000);
  Enter(schd, D::L4_GAIN_B, -10'000);
  Enter(schd, D::L6_ENTERED, -25'000);
  Publish(sys, kScheduleDInputs, 1, schd_inputs::kForm6252ShortGain, 70'000);
  Publish(sys, kScheduleDInputs, 1, schd_inputs::kForm4797Gain, 300'000);
  Publish(sys, kScheduleDInputs, 1, schd_inputs::kForm2119LongGain, 200'000);
  // A casualty loss is a loss, not a gain.
  Publish(sys, kScheduleDInputs, 1, schd_inputs::kForm4684Long, -50'000);
  Compute(schd);
  EXPECT_EQ(Value(schd, D::L4_LOSS), 40'000);
  EXPECT_EQ(Value(schd, D::L4_GAIN), 80'000);
  EXPECT_EQ(Value(schd, D::L6), 25'000);
  EXPECT_EQ(Value(schd, D::L8), 80'000 - 40'000 - 25'000);
  EXPECT_EQ(Value(schd, D::L12_F4684), -50'000);
  EXPECT_EQ(Value(schd, D::L12_LOSS), 50'000);
  EXPECT_EQ(Value(schd, D::L12_GAIN), 500'000);
  EXPECT_EQ(Value(schd, D::L17), 450'000);
}

}  // namespace
}  // namespace kelvra::calc
