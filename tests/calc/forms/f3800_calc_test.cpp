#include "calc/forms/f3800_calc.h"

#include <gtest/gtest.h>

#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/f3800_fields.h"
#include "forms/f6251_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f = forms::f3800;
namespace f1040 = forms::f1040;

TEST(BusinessCreditLimitRule, TheCreditLeavesTheGreaterOfTheMinimumTaxAndAQuarterAbove25000) {
  const struct {
    const char* name;
    Amount netRegularTax, tentative, minimumTax, limit;
  } cases[] = {
      {"no minimum tax, below $25,000", 2'000'000, 0, 0, 2'000'000},
      {"25% of the tax above $25,000 stays", 6'500'000, 0, 0, 5'500'000},
      {"the tentative minimum tax is the greater floor", 6'500'000, 3'000'000, 0, 3'500'000},
      {"the minimum tax owed counts as tax", 4'000'000, 5'000'000, 1'000'000, 0},
      {"a tentative minimum tax above the tax leaves nothing", 1'000'000, 1'200'000, 200'000, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BusinessCreditLimit(c.netRegularTax, c.tentative, c.minimumTax, 'N'), c.limit) << c.name;
  }
}

class Form3800Test : public testing::CompiledReturnTest {
 protected:
  Amount Line(f1040::Field line) { return MainLines(sys).Value(line); }
};

// A single filer with wages of 100,000.00 (a tax of 24,654.00 from the table) and business
// credits of 20,000.00: the minimum tax
// is below the regular tax, so line 48 stays 0, but its tentative minimum tax of 17,225.00
// holds the credit to the rest of the tax, and the return gets a Form 6251 for it.
TEST_F(Form3800Test, TheTentativeMinimumTaxLimitsTheCreditWithNoMinimumTaxOwed) {
  Enter(0, f1040::FILING_STATUS, '1');
  Enter(0, f1040::L6A, 'X');
  const int w2 = Add(forms::w2::kFormType, *MainLines(sys).FieldOf(f1040::L7_WAGES));
  Enter(w2, forms::w2::OWNER, '1');
  Enter(w2, forms::w2::BOX1, 10'000'000);
  const int form = Add(f::kFormType, f1040::L44);
  Enter(form, f::L1D, 1'500'000);
  Enter(form, f::L5, 500'000);  // carried forward from 1992
  RecalcAll();
  EXPECT_EQ(Line(f1040::L40), 2'465'400);
  EXPECT_EQ(Value(form, f::L7), 2'000'000);
  EXPECT_EQ(Value(form, f::L10), 2'465'400);
  EXPECT_EQ(Value(form, f::L11), 1'722'500);
  EXPECT_EQ(Value(form, f::L13), 0);
  EXPECT_EQ(Value(form, f::L15), 742'900);
  EXPECT_EQ(Value(form, f::L16), 742'900);
  EXPECT_EQ(Line(f1040::L44), 742'900);
  EXPECT_EQ(Line(f1040::L44A), 'X');
  EXPECT_EQ(Line(f1040::L46), 1'722'500);
  EXPECT_EQ(Line(f1040::L48), 0);
  EXPECT_EQ(CountOf(forms::f6251::kFormType), 1);
}

}  // namespace
}  // namespace kelvra::calc
