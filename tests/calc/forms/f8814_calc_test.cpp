#include <gtest/gtest.h>

#include "calc/calc_routines.h"
#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f8814_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f8814 = forms::f8814;

class Form8814Test : public testing::CompiledReturnTest {
 protected:
  // A copy on line 38e with the child's interest and dividends, computed through the table
  // of routines.
  int Child(Amount interest, Amount dividends = 0, Amount capitalGainDistributions = 0) {
    const int index = Add(f8814::kFormType, forms::f1040::L38E);
    Enter(index, f8814::L1A, interest);
    Enter(index, f8814::L2A, dividends);
    Enter(index, f8814::L2B, capitalGainDistributions);
    return index;
  }
  void Compute(int index) {
    Live(index);
    CalcCopy(sys, index);
  }
  Amount Published(int copy, int slot) { return SummaryValue(sys, kForm8814Summary, copy, slot); }
};

TEST_F(Form8814Test, TheElectionEndsAtFiveThousandDollars) {
  struct Case {
    Amount interest, reported, taxed, tax;
  } const cases[] = {
      {499'999, 399'999, 449'999, 7'500},  // just under the limit: computed, the tax at its $75 cap
      {500'000, 0, 0, 0},                  // the limit itself: not available
      {90'000, 0, 40'000, 6'000},          // under $1,000 nothing is reported, 15% of the excess over $500
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interest);
    const int index = Child(c.interest);
    Compute(index);
    EXPECT_EQ(Value(index, f8814::L4), c.interest);
    EXPECT_EQ(Value(index, f8814::L6), c.reported);
    EXPECT_EQ(Value(index, f8814::L8), c.taxed);
    EXPECT_EQ(Value(index, f8814::L9), c.tax);
    const int copy = sys.store.copies[static_cast<std::size_t>(index)].Ordinal;
    EXPECT_EQ(Published(copy, f8814_summary::kIncomeReported), c.reported);
    EXPECT_EQ(Published(copy, f8814_summary::kTax), c.tax);
  }
}

TEST_F(Form8814Test, CapitalGainDistributionsLeaveTheDividends) {
  const int index = Child(60'000, 80'000, 30'000);
  Compute(index);
  EXPECT_EQ(Value(index, f8814::L3), 50'000);
  EXPECT_EQ(Value(index, f8814::L4), 110'000);
  EXPECT_EQ(Value(index, f8814::L5), 100'000);
  EXPECT_EQ(Value(index, f8814::L6), 10'000);
  EXPECT_EQ(Value(index, f8814::L7), 50'000);
  EXPECT_EQ(Value(index, f8814::L9), 7'500);
}

TEST_F(Form8814Test, AnOverriddenIncomeStandsAndIsPublished) {
  const int index = Child(300'000);
  Override(index, f8814::L6, 123'400);
  Compute(index);
  EXPECT_EQ(Value(index, f8814::L6), 123'400);
  EXPECT_EQ(Published(1, f8814_summary::kIncomeReported), 123'400);
  EXPECT_EQ(Published(1, f8814_summary::kTax), 7'500);
}

}  // namespace
}  // namespace kelvra::calc
