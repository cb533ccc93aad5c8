#include <gtest/gtest.h>

#include "calc/forms/f4136_calc.h"
#include "forms/f1040_fields.h"
#include "forms/f2210_fields.h"
#include "forms/f4136_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace f4136 = forms::f4136;

TEST(FuelCreditTest, GallonsTimesTheRateToTheNearestCent) {
  struct Case {
    Amount gallons;
    std::int32_t rate;
    Amount credit;
  } const cases[] = {
      {1'000, 183, 18'300},  // 1,000 gallons of gasoline after 9/30/93 at $.183
      {1, 183, 18},          // 18.3 cents
      {3, 175, 53},          // 52.5 cents round up
      {0, 243, 0},
      {-10, 140, -140},      // a negative entry corrects an earlier claim
  };
  for (const Case& c : cases) EXPECT_EQ(FuelCredit(c.gallons, c.rate), c.credit) << c.gallons << " x " << c.rate;
}

class Form4136Test : public testing::CompiledReturnTest {};

// Each line takes its own rate for each period; the total goes to line 59 with box b, and
// Form 2210 counts it as the fuel tax credit.
TEST_F(Form4136Test, EachFuelAtItsRatesAndTheTotalOnLine59) {
  Enter(0, f1040::FILING_STATUS, '1');
  const int form = Add(f4136::kFormType, f1040::L59);
  Enter(form, f4136::L1_GALLONS_A, 1'000);  // gasoline before 10/1/93: $.140
  Enter(form, f4136::L1_GALLONS_B, 500);    // and after: $.183
  Enter(form, f4136::L4_GALLONS_A, 2'000);  // diesel: $.200
  Enter(form, f4136::L4_GALLONS_B, 1'000);  // $.243
  Enter(form, f4136::L5_GALLONS_B, 100);    // aviation fuel after 9/30/93: $.218
  const int penalty = Add(forms::f2210::kFormType, f1040::L65);
  RecalcAll();
  EXPECT_EQ(Value(form, f4136::L1_CREDIT_A), 14'000);
  EXPECT_EQ(Value(form, f4136::L1_CREDIT_B), 9'150);
  EXPECT_EQ(Value(form, f4136::L4_CREDIT_A), 40'000);
  EXPECT_EQ(Value(form, f4136::L4_CREDIT_B), 24'300);
  EXPECT_EQ(Value(form, f4136::L5_CREDIT_B), 2'180);
  EXPECT_EQ(Value(form, f4136::L6), 89'630);
  EXPECT_EQ(Value(0, f1040::L59), 89'630);
  EXPECT_EQ(Value(0, f1040::L59B), 'X');
  EXPECT_EQ(Value(0, f1040::L60), 89'630);
  EXPECT_EQ(Value(penalty, forms::f2210::L5), 89'630);
}

}  // namespace
}  // namespace kelvra::calc
