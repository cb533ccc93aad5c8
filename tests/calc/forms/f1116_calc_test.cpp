#include "calc/forms/f1116_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/f1116_fields.h"
#include "forms/f6251_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f = forms::f1116;
namespace f1040 = forms::f1040;

TEST(ForeignTaxCreditRatio, IsAtMostOneAndShownWithFourDecimals) {
  const struct {
    Amount foreign, total;
    const char* text;
  } cases[] = {
      {2'000'000, 9'630'000, "0.2077"},
      {1, 3, "0.3333"},
      {9'630'000, 9'630'000, "1.0000"},
      {12'000'000, 9'630'000, "1.0000"},  // more foreign than total income: 1
      {-500'000, 9'630'000, "0.0000"},    // a foreign loss allows no credit
      {2'000'000, 0, "0.0000"},           // no taxable income, no credit
  };
  for (const auto& c : cases) EXPECT_EQ(RatioText(LimitRatio(c.foreign, c.total)), c.text) << c.foreign << "/" << c.total;
}

class Form1116Test : public testing::CompiledReturnTest {
 protected:
  // A single filer with wages of 100,000.00, 20,000.00 of them earned abroad.
  Form1116Test() {
    Enter(0, f1040::FILING_STATUS, '1');
    Enter(0, f1040::L6A, 'X');
    const int w2 = Add(forms::w2::kFormType, *MainLines(sys).FieldOf(f1040::L7_WAGES));
    Enter(w2, forms::w2::OWNER, '1');
    Enter(w2, forms::w2::BOX1, 10'000'000);
  }
  int ForeignIncome(Amount gross, Amount taxes, char category = 0) {
    const int form = Add(f::kFormType, f1040::L43);
    if (category != 0) Enter(form, f::CATEGORY, category);
    Enter(form, f::L1_A, gross);
    Enter(form, f::OTHER_A, taxes);
    return form;
  }
  Amount Line(f1040::Field line) { return MainLines(sys).Value(line); }
};

TEST_F(Form1116Test, TheCreditIsTheTaxesOrTheTaxesShareOfForeignIncomeWhicheverIsSmaller) {
  const struct {
    const char* name;
    Amount taxes, credit;
  } cases[] = {
      {"taxes below the limit", 500'000, 500'000},
      {"taxes above the limit: 24,654.00 times 0.2077", 800'000, 512'064},
  };
  const int form = ForeignIncome(2'000'000, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(form, f::OTHER_A, c.taxes);
    RecalcAll();
    EXPECT_EQ(Value(form, f::L7_TOTAL), 2'000'000);
    EXPECT_EQ(Value(form, f::L13), c.taxes);
    EXPECT_EQ(Value(form, f::L17), 9'630'000);
    EXPECT_EQ(Text(form, f::L18), "0.2077");
    EXPECT_EQ(Value(form, f::L19), 2'465'400);
    EXPECT_EQ(Value(form, f::L20), 512'064);
    EXPECT_EQ(Value(form, f::L29), c.credit);
    EXPECT_EQ(Line(f1040::L43), c.credit);
    // The minimum tax credit: 20% of the alternative minimum taxable income is foreign, so
    // at most 20% of the tentative minimum tax of 17,225.00.
    EXPECT_EQ(Value(form, f::AMT_TOTAL), 10'000'000);
    EXPECT_EQ(Value(form, f::AMT_LIMIT), 344'500);
    EXPECT_EQ(Value(form, f::AMT_CREDIT), std::min<Amount>(c.taxes, 344'500));
  }
}

TEST_F(Form1116Test, TheFirstFormSumsTheCreditsOfEveryCategory) {
  const int general = ForeignIncome(2'000'000, 300'000);
  const int passive = ForeignIncome(500'000, 100'000, 'A');
  RecalcAll();
  EXPECT_EQ(Value(passive, f::L21), 100'000);
  EXPECT_EQ(Value(general, f::L22), 100'000);
  EXPECT_EQ(Value(general, f::L29), 300'000);
  EXPECT_EQ(Value(general, f::L32), 400'000);
  EXPECT_EQ(Value(passive, f::L32), 0);  // Part IV is the first form's
  EXPECT_EQ(Line(f1040::L43), 400'000);
  // The boycott reduction comes off the sum.
  Enter(general, f::L31, 50'000);
  RecalcAll();
  EXPECT_EQ(Line(f1040::L43), 350'000);
}

// The minimum tax foreign tax credit reaches Form 6251 line 26, at most 90% of line 25.
TEST_F(Form1116Test, TheMinimumTaxCreditReachesForm6251) {
  const int form = ForeignIncome(2'000'000, 500'000);
  const int amt = Add(forms::f6251::kFormType, f1040::L48);
  RecalcAll();
  EXPECT_EQ(Value(amt, forms::f6251::L26), 344'500);
  EXPECT_EQ(Value(amt, forms::f6251::L27), 1'722'500 - 344'500);
  EXPECT_EQ(Value(amt, forms::f6251::L28), 2'465'400 - 500'000);
  // All the income foreign and the taxes large: the credit stops at 90% of the tax.
  Enter(form, f::AMT_ADJUST, 8'000'000);
  Enter(form, f::OTHER_A, 9'000'000);
  RecalcAll();
  EXPECT_EQ(Value(form, f::AMT_CREDIT), 1'722'500);
  EXPECT_EQ(Value(amt, forms::f6251::L26), 1'550'250);
}

}  // namespace
}  // namespace kelvra::calc
