#include "calc/forms/f1040ez_calc.h"

#include <gtest/gtest.h>

#include "calc/tax_status_line.h"
#include "forms/f1040ez_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace ez = forms::f1040ez;
namespace w2 = forms::w2;

constexpr Amount kBox = 'X';

class Form1040EZTest : public testing::CompiledReturnTest {
 protected:
  Form1040EZTest() : CompiledReturnTest(ez::kFormType) {}

  void W2(Amount owner, Amount wages, Amount withheld) {
    const int index = Add(w2::kFormType, owner == '2' ? ez::L2_SPOUSE_WAGES : ez::L2_WAGES);
    Enter(index, w2::OWNER, owner);
    Enter(index, w2::BOX1, wages);
    Enter(index, w2::BOX2, withheld);
  }
  Amount Line(ez::Field line) { return Value(0, line); }
};

TEST_F(Form1040EZTest, ASingleFilerGetsARefund) {
  W2('1', 3'000'000, 400'000);
  RecalcAll();
  EXPECT_EQ(Line(ez::FILING_STATUS), '1');  // a blank status is single
  EXPECT_EQ(Line(ez::L2), 3'000'000);
  EXPECT_EQ(Line(ez::L4), 3'000'000);
  EXPECT_EQ(Line(ez::L5), 605'000);
  EXPECT_EQ(Line(ez::L6), 2'395'000);
  EXPECT_EQ(Line(ez::L7), 400'000);
  EXPECT_EQ(Line(ez::L8), 384'000);
  EXPECT_EQ(Line(ez::L9), 16'000);
  EXPECT_EQ(Line(ez::L10), 0);
  EXPECT_EQ(TaxStatusTextOf(sys), "TAX =    3840.00 OVERPD=     160.00 BRACKET = 28.0");
}

TEST_F(Form1040EZTest, TheAmountOnLine5ForDependentsAndCouples) {
  struct Case {
    char status;
    bool youClaimed, spouseClaimed;
    Amount yourWages, spouseWages;
    Amount line5, exemptions;
  } const cases[] = {
      {'1', true, false, 50'000, 0, 60'000, 0},         // a dependent: at least $600, no exemption
      {'1', true, false, 500'000, 0, 370'000, 0},       // at most the single amount
      {'2', false, false, 1'000'000, 1'000'000, 1'090'000, 2},
      {'2', false, true, 100'000, 100'000, 435'000, 1},  // the wages of both, and one exemption
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line5);
    Enter(0, ez::FILING_STATUS, c.status);
    Enter(0, ez::CLAIMED, c.youClaimed ? kBox : 0);
    Enter(0, ez::SPOUSE_CLAIMED, c.spouseClaimed ? kBox : 0);
    for (const ez::Field line : {ez::L2_WAGES, ez::L2_SPOUSE_WAGES}) sys.store.FieldStateOf(ez::kFormType)[line] = 0;
    Override(0, ez::L2_WAGES, c.yourWages);
    Override(0, ez::L2_SPOUSE_WAGES, c.spouseWages);
    RecalcAll();
    EXPECT_EQ(Line(ez::L5), c.line5);
    EXPECT_EQ(Line(ez::EXEMPTIONS), c.exemptions);
  }
}

TEST_F(Form1040EZTest, ADependentWithLittleIncomeOwesNothing) {
  Enter(0, ez::CLAIMED, kBox);
  W2('1', 50'000, 1'000);
  RecalcAll();
  EXPECT_EQ(Line(ez::L5), 60'000);
  EXPECT_EQ(Line(ez::L6), 0);  // line 5 is larger than line 4: 0, never below
  EXPECT_EQ(Line(ez::L8), 0);
  EXPECT_EQ(Line(ez::L9), 1'000);
}

}  // namespace
}  // namespace kelvra::calc
