#include <gtest/gtest.h>

#include "calc/day_number.h"
#include "calc/forms/recapwk_calc.h"
#include "forms/f1040_fields.h"
#include "forms/recapwk_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace W = forms::recapwk;

TEST(RecaptureTest, FullYearsAndTheRecapturedShare) {
  struct Case {
    const char* placed;
    const char* ceased;
    std::int32_t years;
    std::int32_t threeYear, fiveYear;  // recapture percent of each class
  } const cases[] = {
      {"07/01/92", "06/30/93", 0, 10000, 10000},  // a day short of a full year
      {"07/01/92", "07/01/93", 1, 6600, 8000},
      {"02/29/88", "03/01/93", 5, 0, 0},
      {"01/15/90", "12/31/93", 3, 0, 4000},
      {"01/15/89", "06/01/93", 4, 0, 2000},
      {"06/01/93", "01/15/93", 0, 10000, 10000},  // ceased before it was placed: no years
      {"", "06/01/93", 0, 10000, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.placed) + " to " + c.ceased);
    EXPECT_EQ(FullYearsHeld(c.placed, c.ceased), c.years);
    EXPECT_EQ(RecapturePercent(kThreeYearClass, c.years), c.threeYear);
    EXPECT_EQ(RecapturePercent(kFiveYearClass, c.years), c.fiveYear);
  }
  EXPECT_EQ(QualifiedInvestmentPercent(kThreeYearClass), 6000);
  EXPECT_EQ(QualifiedInvestmentPercent(kFiveYearClass), 10000);
}

class RecaptureWorksheetTest : public testing::CompiledReturnTest {};

// Two properties: a 5-year machine of $20,000 sold after two full years (60% of its $2,000
// credit) and a 3-year truck of $10,000 at 6% sold within its first year (all of its $360);
// $100 of the credits never reduced a tax. Line 49 takes the rest with box a.
TEST_F(RecaptureWorksheetTest, TheRecaptureOfEachPropertyLessTheUnusedCreditGoesToLine49) {
  Enter(0, f1040::FILING_STATUS, '1');
  const int wk = Add(W::kFormType, f1040::L49);
  EnterText(wk, W::PLACED_IN_SERVICE_1, "03/01/85");
  EnterText(wk, W::CEASED_1, "06/30/87");
  Enter(wk, W::BASIS_1, 2'000'000);
  Enter(wk, W::CLASS_1, kFiveYearClass);
  EnterText(wk, W::PLACED_IN_SERVICE_2, "10/01/92");
  EnterText(wk, W::CEASED_2, "05/01/93");
  Enter(wk, W::BASIS_2, 1'000'000);
  Enter(wk, W::CLASS_2, kThreeYearClass);
  Enter(wk, W::CREDIT_RATE_2, 600);
  Enter(wk, W::L14, 10'000);
  RecalcAll();
  EXPECT_EQ(Value(wk, W::CREDIT_RATE_1), kRegularCreditRate);
  EXPECT_EQ(Value(wk, W::ORIGINAL_CREDIT_1), 200'000);
  EXPECT_EQ(Value(wk, W::FULL_YEARS_1), 2);
  EXPECT_EQ(Value(wk, W::RECAPTURE_1), 120'000);
  EXPECT_EQ(Value(wk, W::QUALIFIED_INVESTMENT_2), 600'000);
  EXPECT_EQ(Value(wk, W::ORIGINAL_CREDIT_2), 36'000);
  EXPECT_EQ(Value(wk, W::RECAPTURE_2), 36'000);
  EXPECT_EQ(Value(wk, W::RECAPTURE_3), 0);
  EXPECT_EQ(Value(wk, W::CREDIT_RATE_3), 0);
  EXPECT_EQ(Value(wk, W::L13), 156'000);
  EXPECT_EQ(Value(wk, W::L15), 146'000);
  EXPECT_EQ(Value(0, f1040::L49), 146'000);
  EXPECT_EQ(Value(0, f1040::L49A), 'X');
  EXPECT_EQ(Value(0, f1040::L53), 146'000);
  // An unused credit above the recapture leaves no tax and no box.
  Enter(wk, W::L14, 200'000);
  RecalcAll();
  EXPECT_EQ(Value(0, f1040::L49), 0);
  EXPECT_EQ(Value(0, f1040::L49A), 0);
}

}  // namespace
}  // namespace kelvra::calc
