#include <gtest/gtest.h>

#include "calc/calc_routines.h"
#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f8615_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace f8615 = forms::f8615;

// A single child with $3,200 of interest and a taxable income of $2,600; the parents file
// jointly with a taxable income of $50,000 and a tax of $9,210 (the Tax Table's).
class Form8615Test : public testing::CompiledReturnTest {
 protected:
  Form8615Test() {
    Enter(0, f1040::FILING_STATUS, '1');
    Enter(0, f1040::L23, 320'000);
    Enter(0, f1040::L37, 260'000);
    index = Add(f8615::kFormType, f1040::L38_F8615);
    Enter(index, f8615::PARENT_STATUS, '2');
    Enter(index, f8615::L6, 5'000'000);
    Enter(index, f8615::L10, 921'000);
  }
  void Compute() {
    Live(index);
    CalcCopy(sys, index);
  }
  Amount Line(std::uint8_t field) { return Value(index, field); }
  Amount Published() { return SummaryValue(sys, kForm8615Summary, 1, f8615_summary::kTax); }

  int index = 0;
};

TEST_F(Form8615Test, TaxesTheNetInvestmentIncomeAtTheParentsRate) {
  Compute();
  EXPECT_EQ(Line(f8615::L1), 320'000);
  EXPECT_EQ(Line(f8615::L2), 120'000);
  EXPECT_EQ(Line(f8615::L3), 200'000);
  EXPECT_EQ(Line(f8615::L4), 260'000);
  EXPECT_EQ(Line(f8615::L5), 200'000);
  EXPECT_EQ(Line(f8615::L8), 5'200'000);
  EXPECT_EQ(Line(f8615::L9), 977'000);   // joint Tax Table on $52,000
  EXPECT_EQ(Line(f8615::L11), 56'000);
  EXPECT_EQ(Line(f8615::L12A), 0);       // no other children: lines 12a and 12b skipped
  EXPECT_EQ(Line(f8615::L12B), 0);
  EXPECT_EQ(Line(f8615::L13), 56'000);
  EXPECT_EQ(Line(f8615::L14), 60'000);
  EXPECT_EQ(Line(f8615::L15), 9'200);    // single Tax Table on $600
  EXPECT_EQ(Line(f8615::L16), 65'200);
  EXPECT_EQ(Line(f8615::L17), 39'200);   // single Tax Table on $2,600
  EXPECT_EQ(Line(f8615::L18), 65'200);
  EXPECT_EQ(Line(f8615::L17_WORKSHEET), 0);
  EXPECT_EQ(Published(), 65'200);
}

TEST_F(Form8615Test, OtherChildrensIncomeTakesTheChildsShareOfTheTax) {
  Enter(index, f8615::L7, 100'000);
  Compute();
  EXPECT_EQ(Line(f8615::L8), 5'300'000);
  EXPECT_EQ(Line(f8615::L9), 1'005'000);
  EXPECT_EQ(Line(f8615::L11), 84'000);
  EXPECT_EQ(Line(f8615::L12A), 300'000);
  EXPECT_EQ(Line(f8615::L12B), 6'700);   // 2,000 / 3,000 rounded to .67
  EXPECT_EQ(Line(f8615::L13), 56'280);
  EXPECT_EQ(Line(f8615::L18), 65'480);
  EXPECT_EQ(Published(), 65'480);
}

TEST_F(Form8615Test, InvestmentIncomeOfTwelveHundredDollarsStopsTheForm) {
  Enter(0, f1040::L23, 120'000);
  Compute();
  EXPECT_EQ(Line(f8615::L1), 120'000);
  EXPECT_EQ(Line(f8615::L3), 0);
  for (const std::uint8_t later : {f8615::L4, f8615::L5, f8615::L8, f8615::L9, f8615::L11, f8615::L13,
                                   f8615::L15, f8615::L16, f8615::L17, f8615::L18}) {
    EXPECT_EQ(Line(later), 0) << "field " << int{later};
  }
  EXPECT_EQ(Published(), 0);
}

TEST_F(Form8615Test, WagesAndBusinessIncomeAreNotInvestmentIncome) {
  Enter(0, f1040::L7, 100'000);
  Enter(0, f1040::L12, 50'000);
  Enter(0, f1040::L28, 10'000);
  Compute();
  EXPECT_EQ(Line(f8615::L1), 160'000);
  EXPECT_EQ(Line(f8615::L3), 40'000);
}

TEST_F(Form8615Test, OverriddenLinesStandAndLaterLinesUseThem) {
  Override(index, f8615::L2, 250'000);    // a child who itemized
  Override(index, f8615::L9, 1'000'000);
  Compute();
  EXPECT_EQ(Line(f8615::L3), 70'000);
  EXPECT_EQ(Line(f8615::L5), 70'000);
  EXPECT_EQ(Line(f8615::L9), 1'000'000);
  EXPECT_EQ(Line(f8615::L11), 79'000);
  EXPECT_EQ(Line(f8615::L14), 190'000);
  Override(index, f8615::L17, 200'000);
  Compute();
  EXPECT_EQ(Line(f8615::L17), 200'000);
  EXPECT_EQ(Line(f8615::L18), 200'000);
  EXPECT_EQ(Published(), 200'000);
}

TEST_F(Form8615Test, TheChildsCapitalGainTaxWorksheetAmountIsLineSeventeen) {
  Enter(0, f1040::L38_CGTW, 500'000);
  Compute();
  EXPECT_EQ(Line(f8615::L17), 500'000);
  EXPECT_EQ(Line(f8615::L17_WORKSHEET), 'X');
  EXPECT_EQ(Line(f8615::L18), 500'000);
  Enter(0, f1040::L38_CGTW, 0);
  Compute();
  EXPECT_EQ(Line(f8615::L17), 39'200);
  EXPECT_EQ(Line(f8615::L17_WORKSHEET), 0);
}

}  // namespace
}  // namespace kelvra::calc
