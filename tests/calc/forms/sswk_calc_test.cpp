#include "calc/forms/sswk_calc.h"

#include <gtest/gtest.h>

#include "forms/f1040_fields.h"
#include "forms/f1040a_fields.h"
#include "forms/sswk_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace sswk = forms::sswk;

class SocialSecurityWorksheetTest : public testing::CompiledReturnTest {
 protected:
  int AddWorksheet() { return Add(sswk::kFormType, f1040::L21A); }
};

TEST_F(SocialSecurityWorksheetTest, HalfTheIncomeOverTheBaseIsTaxedUpToHalfTheBenefits) {
  struct Case {
    char status;
    char livedWithSpouse;
    Amount benefits, wages, exemptInterest, adjustments;
    Amount base, taxable;
    char box;
  };
  const int index = AddWorksheet();
  for (const Case& c : {
           Case{'1', ' ', 1'000'000, 2'500'000, 0, 0, 2'500'000, 250'000, ' '},
           Case{'1', ' ', 1'000'000, 1'999'999, 0, 0, 2'500'000, 0, ' '},         // 24,999.99
           Case{'1', ' ', 1'000'000, 2'000'002, 0, 0, 2'500'000, 1, ' '},         // 0.02 over: 0.01
           Case{'1', ' ', 1'000'000, 4'000'000, 0, 0, 2'500'000, 500'000, ' '},   // half the benefits
           Case{'1', ' ', 1'000'000, 2'500'000, 200'000, 100'000, 2'500'000, 300'000, ' '},
           Case{'2', ' ', 1'000'000, 3'000'000, 0, 0, 3'200'000, 150'000, ' '},
           Case{'4', ' ', 1'000'000, 2'500'000, 0, 0, 2'500'000, 250'000, ' '},
           Case{'3', 'Y', 1'000'000, 0, 0, 0, 0, 250'000, ' '},
           Case{'3', 'N', 1'000'000, 0, 0, 0, 2'500'000, 0, 'D'},
       }) {
    Enter(0, f1040::FILING_STATUS, c.status);
    Enter(0, f1040::MFS_LIVED_WITH_SPOUSE, c.livedWithSpouse);
    Enter(0, f1040::L7, c.wages);
    Enter(0, f1040::L8B, c.exemptInterest);
    Enter(0, f1040::L28, c.adjustments);
    Enter(index, sswk::L1, c.benefits);
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Value(index, sswk::L8), c.base) << c.status << c.wages;
    EXPECT_EQ(Value(index, sswk::L11), c.taxable) << c.status << c.wages;
    EXPECT_EQ(Value(0, f1040::L21A), c.benefits);
    EXPECT_EQ(Value(0, f1040::L21B), c.taxable) << c.status << c.wages;
    EXPECT_EQ(Value(0, f1040::L21B_BOX), c.box) << c.status << c.livedWithSpouse;
  }
}

TEST_F(SocialSecurityWorksheetTest, ANewWorksheetTakesTheBenefitsTypedOnLine21a) {
  Enter(0, f1040::L21A, 800'000);
  Enter(0, f1040::L7, 3'000'000);
  const int index = AddWorksheet();
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, sswk::L1), 800'000);
  EXPECT_EQ(Value(index, sswk::L5), 3'400'000);
  EXPECT_EQ(Value(0, f1040::L21B), 400'000);

  // From then on line 1 is where the benefits change, and line 21a follows it.
  Enter(index, sswk::L1, 600'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(0, f1040::L21A), 600'000);
  EXPECT_EQ(Value(0, f1040::L21B), 300'000);
}

TEST_F(SocialSecurityWorksheetTest, AnOverriddenLine21bStands) {
  Enter(0, f1040::L7, 5'000'000);
  Override(0, f1040::L21B, 12'300);
  const int index = AddWorksheet();
  Enter(index, sswk::L1, 1'000'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, sswk::L11), 500'000);
  EXPECT_EQ(Value(0, f1040::L21B), 12'300);
}

class SocialSecurityWorksheet1040ATest : public testing::CompiledReturnTest {
 protected:
  SocialSecurityWorksheet1040ATest() : CompiledReturnTest(forms::f1040a::kFormType) {}
};

TEST_F(SocialSecurityWorksheet1040ATest, OnForm1040AItHangsOnLine13bAndFillsBothLines) {
  namespace f1040a = forms::f1040a;
  Enter(0, f1040a::L7, 3'000'000);
  const int index = Add(sswk::kFormType, f1040a::L13B);
  Enter(index, sswk::L1, 800'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(0, f1040a::L13A), 800'000);
  EXPECT_EQ(Value(0, f1040a::L13B), 400'000);
}

}  // namespace
}  // namespace kelvra::calc
