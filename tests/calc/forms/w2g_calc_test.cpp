#include "calc/forms/w2g_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/othinc_fields.h"
#include "forms/w2_fields.h"
#include "forms/w2g_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace othinc = forms::othinc;
namespace w2g = forms::w2g;

class W2GCalcTest : public testing::CompiledReturnTest {
 protected:
  // A W-2G where the preparer adds it: on the gambling line of the other income statement.
  int AddW2G(Amount owner, Amount winnings, Amount withheld) {
    if (statement_ == 0) statement_ = Add(othinc::kFormType, f1040::L22);
    const int index = Add(w2g::kFormType, othinc::W2G, statement_);
    Enter(index, w2g::OWNER, owner);
    Enter(index, w2g::BOX1, winnings);
    Enter(index, w2g::BOX2, withheld);
    return index;
  }
  std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  int statement_ = 0;
};

TEST_F(W2GCalcTest, TheCopyPublishesItsWinnerWinningsAndWithholding) {
  EnterText(0, f1040::FIRST_NAME, "Ann");
  EnterText(0, f1040::LAST_NAME, "Lee");
  EnterText(0, f1040::SPOUSE_FIRST_NAME, "Bob");
  const int first = AddW2G('1', 150'000, 30'000);
  const int second = AddW2G('7', 60'000, 0);
  ComputeCopyAt(sys, first);
  ComputeCopyAt(sys, second);
  EXPECT_EQ(SummaryValue(sys, kW2GSummary, 1, w2g_summary::kOwner), '1');
  EXPECT_EQ(SummaryValue(sys, kW2GSummary, 1, w2g_summary::kWinnings), 150'000);
  EXPECT_EQ(SummaryValue(sys, kW2GSummary, 1, w2g_summary::kWithheld), 30'000);
  EXPECT_EQ(Trimmed(Text(first, w2g::WINNER_NAME)), "Ann Lee");
  // An owner that is neither person's is the taxpayer's.
  EXPECT_EQ(Value(second, w2g::OWNER), '1');
  EXPECT_EQ(SummaryValue(sys, kW2GSummary, 2, w2g_summary::kWinnings), 60'000);
}

TEST_F(W2GCalcTest, WinningsAreOtherIncomeAndTheirTaxIsWithheldOnLine54) {
  const int w2 = Add(forms::w2::kFormType, f1040::L7_WAGES);
  Enter(w2, forms::w2::BOX1, 2'000'000);
  Enter(w2, forms::w2::BOX2, 250'000);
  AddW2G('1', 150'000, 30'000);
  AddW2G('1', 60'000, 12'000);
  RecalcAll();
  EXPECT_EQ(Value(statement_, othinc::W2G), 210'000);
  EXPECT_EQ(Value(0, f1040::L22), 210'000);
  EXPECT_EQ(Trimmed(Text(0, f1040::L22_DESC)), "See Form W2G");
  EXPECT_EQ(Value(0, f1040::L54_W2), 292'000);
  EXPECT_EQ(Value(0, f1040::L54), 292'000);
  EXPECT_EQ(Total(sys, totals::kW2GWinnings), 210'000);
  EXPECT_EQ(Total(sys, totals::kW2GWithholding), 42'000);
}

}  // namespace
}  // namespace kelvra::calc
