#include "calc/forms/othinc_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/othinc_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace othinc = forms::othinc;

class OtherIncomeStatementTest : public testing::CompiledReturnTest {
 protected:
  int AddStatement() { return Add(othinc::kFormType, f1040::L22); }
  std::string Description() {
    std::string text = Text(0, f1040::L22_DESC);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

TEST_F(OtherIncomeStatementTest, TheSourcesAddUpToLine22AndNameIt) {
  const int index = AddStatement();
  SetTotal(sys, totals::kForm8814Income, 120'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, othinc::F8814), 120'000);
  EXPECT_EQ(Value(0, f1040::L22), 120'000);
  EXPECT_EQ(Description(), "See Form 8814");

  // A net operating loss reduces the total whichever sign it is typed with.
  Enter(index, othinc::NOL, 50'000);
  SetTotal(sys, totals::kK1OtherIncome, 10'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, othinc::K1), 10'000);
  EXPECT_EQ(Value(index, othinc::TOTAL), 80'000);
  EXPECT_EQ(Value(0, f1040::L22), 80'000);
  EXPECT_EQ(Description(), "See Statement");
  Enter(index, othinc::NOL, -50'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(0, f1040::L22), 80'000);

  // When the sources are gone the marker goes too.
  Enter(index, othinc::NOL, 0);
  SetTotal(sys, totals::kK1OtherIncome, 0);
  SetTotal(sys, totals::kForm8814Income, 0);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(0, f1040::L22), 0);
  EXPECT_EQ(Description(), "");
}

TEST_F(OtherIncomeStatementTest, TheOnlyOwnLineGivesItsType) {
  const int index = AddStatement();
  EnterText(index, othinc::DESCRIPTION_3, "Jury duty");
  Enter(index, othinc::AMOUNT_3, 30'000);
  Enter(index, othinc::AMOUNT_5, 0);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, othinc::W2G), 0);
  EXPECT_EQ(Value(0, f1040::L22), 30'000);
  EXPECT_EQ(Description(), "Jury duty");

  Enter(index, othinc::AMOUNT_1, 20'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(0, f1040::L22), 50'000);
  EXPECT_EQ(Description(), "See Statement");
}

TEST_F(OtherIncomeStatementTest, ThePreparersOwnLine22DescriptionIsKeptWhenNothingIsListed) {
  EnterText(0, f1040::L22_DESC, "Prize");
  const int index = AddStatement();
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Description(), "Prize");
}

}  // namespace
}  // namespace kelvra::calc
