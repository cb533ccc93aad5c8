#include "calc/forms/f2119_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f2119_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f2119 = forms::f2119;
namespace f1040 = forms::f1040;

struct HomeSale {
  const char* what;
  char status;
  Amount price, expenses, basis;
  bool elects;  // 55 or older, 3 of 5 years, elects the exclusion
  bool newHome;
  Amount fixingUp, newCost;
  char term;
  // Expected.
  Amount gain, exclusion, taxable, postponed, newBasis;
};

class Form2119CalcTest : public testing::CompiledReturnTest {};
class Form2119CaseTest : public Form2119CalcTest, public ::testing::WithParamInterface<HomeSale> {};

TEST_P(Form2119CaseTest, GainExclusionRolloverAndNewBasis) {
  const HomeSale& c = GetParam();
  Enter(0, f1040::FILING_STATUS, c.status);
  const int index = Add(f2119::kFormType, f1040::FORM_2119);
  Enter(index, f2119::L4, c.price);
  Enter(index, f2119::L5, c.expenses);
  Enter(index, f2119::L7, c.basis);
  Enter(index, f2119::TERM, c.term);
  if (c.elects) {
    Enter(index, f2119::L9A, '1');
    Enter(index, f2119::L9B, 'Y');
    Enter(index, f2119::L9C, 'Y');
  }
  Enter(index, f2119::NEW_HOME, c.newHome ? 'Y' : 'N');
  Enter(index, f2119::L12, c.fixingUp);
  Enter(index, f2119::L15B, c.newCost);
  ComputeCopyAt(sys, index);

  EXPECT_EQ(Value(index, f2119::L6), c.price - c.expenses) << c.what;
  EXPECT_EQ(Value(index, f2119::L8), c.gain) << c.what;
  EXPECT_EQ(Value(index, f2119::L10), c.exclusion) << c.what;
  EXPECT_EQ(Value(index, f2119::L17), c.taxable) << c.what;
  EXPECT_EQ(Value(index, f2119::L18), c.postponed) << c.what;
  EXPECT_EQ(Value(index, f2119::L19), c.newBasis) << c.what;
  const bool shortTerm = c.term == 'S';
  EXPECT_EQ(SummaryValue(sys, kForm2119Summary, 1, f2119_summary::kShortTermGain), shortTerm ? c.taxable : 0);
  EXPECT_EQ(SummaryValue(sys, kForm2119Summary, 1, f2119_summary::kLongTermGain), shortTerm ? 0 : c.taxable);
  EXPECT_EQ(SummaryValue(sys, kForm2119Summary, 1, f2119_summary::kExclusion), c.exclusion);
}

// Amounts in cents: 20,000,000 is $200,000.
INSTANTIATE_TEST_SUITE_P(
    Cases, Form2119CaseTest,
    ::testing::Values(
        HomeSale{"no new home: the whole gain is taxable", '1', 20'000'000, 1'200'000, 10'000'000, false, false, 0, 0,
                 'L', 8'800'000, 0, 8'800'000, 0, 0},
        HomeSale{"held one year or less: short-term", '1', 11'000'000, 0, 10'000'000, false, false, 0, 0, 'S',
                 1'000'000, 0, 1'000'000, 0, 0},
        HomeSale{"a loss is not deductible", '2', 9'000'000, 500'000, 10'000'000, true, false, 0, 0, 'L',
                 -1'500'000, 0, 0, 0, 0},
        HomeSale{"exclusion below the limit takes the whole gain", '2', 20'000'000, 0, 10'000'000, true, false, 0,
                 0, 'L', 10'000'000, 10'000'000, 0, 0, 0},
        HomeSale{"exclusion capped at $125,000", '1', 30'000'000, 0, 10'000'000, true, false, 0, 0, 'L',
                 20'000'000, 12'500'000, 7'500'000, 0, 0},
        HomeSale{"married filing separately: $62,500", '3', 30'000'000, 0, 10'000'000, true, false, 0, 0, 'L',
                 20'000'000, 6'250'000, 13'750'000, 0, 0},
        // Adjusted sales price 200,000 - 3,000 = 197,000; the new home of 250,000 absorbs it all.
        HomeSale{"a dearer new home postpones the whole gain", '2', 20'000'000, 0, 12'000'000, false, true,
                 300'000, 25'000'000, 'L', 8'000'000, 0, 0, 8'000'000, 17'000'000},
        // Adjusted sales price 200,000 - 2,000 = 198,000 against a new home of 150,000: 48,000 taxed.
        HomeSale{"a cheaper new home: part of the gain is taxed", '1', 20'000'000, 0, 12'000'000, false, true,
                 200'000, 15'000'000, 'L', 8'000'000, 0, 4'800'000, 3'200'000, 11'800'000},
        // Gain 200,000, exclusion 125,000, 75,000 left; adjusted price 300,000 - 125,000 = 175,000,
        // new home 160,000: 15,000 taxed, 60,000 postponed, new basis 100,000.
        HomeSale{"exclusion and rollover together", '2', 30'000'000, 0, 10'000'000, true, true, 0, 16'000'000,
                 'L', 20'000'000, 12'500'000, 1'500'000, 6'000'000, 10'000'000}));

TEST_F(Form2119CalcTest, NoExclusionWithoutTheElectionOrTheThreeYears) {
  const int index = Add(f2119::kFormType, f1040::FORM_2119);
  Enter(index, f2119::L4, 20'000'000);
  Enter(index, f2119::L7, 10'000'000);
  Enter(index, f2119::L9A, '3');
  Enter(index, f2119::L9B, 'N');
  Enter(index, f2119::L9C, 'Y');
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, f2119::L10), 0);
  Enter(index, f2119::L9B, 'Y');
  Enter(index, f2119::L9C, 'N');
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, f2119::L10), 0);
  EXPECT_EQ(Value(index, f2119::L17), 10'000'000);
}

}  // namespace
}  // namespace kelvra::calc
