// Form 1040 from taxable income to the balance, through the whole main computation over the
// real screens.
#include <gtest/gtest.h>

#include <string>

#include "calc/copy_summary.h"
#include "calc/tax_status_line.h"
#include "forms/exempwk_fields.h"
#include "forms/f1099r_fields.h"
#include "forms/f4972_fields.h"
#include "forms/f1040_fields.h"
#include "forms/f8615_fields.h"
#include "forms/f8814_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace w2 = forms::w2;

constexpr Amount kBox = 'X';

class Form1040TaxTest : public testing::CompiledReturnTest {
 protected:
  // A filer of the status who claims himself (and the spouse on a joint return), with only
  // taxable interest: line 32 is that interest.
  void Filer(char status, Amount interest) {
    Enter(0, f1040::FILING_STATUS, status);
    Enter(0, f1040::L6A, kBox);
    if (status == '2') Enter(0, f1040::L6B, kBox);
    Enter(0, f1040::L8A, interest);
  }
  Amount Line(f1040::Field line) { return Value(0, line); }
  // An override typed again over one that stands.
  void Reoverride(int index, std::uint8_t field, Amount value) {
    Live(index);
    sys.store.FieldStateOf(sys.store.copies[static_cast<std::size_t>(index)].CopyType)[field] = 0;
    Override(index, field, value);
  }
  bool Box(f1040::Field box) { return Line(box) == kBox; }
  int W2(Amount wages, Amount socialSecurityTax, Amount medicareTax, Amount owner = '1') {
    const int index = Add(w2::kFormType, f1040::L7_WAGES);
    Enter(index, w2::OWNER, owner);
    Enter(index, w2::BOX1, wages);
    Override(index, w2::BOX4, socialSecurityTax);
    Override(index, w2::BOX6, medicareTax);
    return index;
  }
};

TEST_F(Form1040TaxTest, TaxTableAndRateSchedulesByTaxableIncome) {
  struct Case {
    Amount taxable, tax;
    bool table;  // box a, else box b
  } const cases[] = {
      {0, 0, true},
      {499, 0, true},
      {500, 200, true},
      {1'499, 200, true},
      {1'500, 300, true},
      {2'499, 300, true},
      {2'500, 600, true},           // the midpoint $37.50 at 15%, rounded half up
      {300'000, 45'400, true},      // $3,025 at 15%: $453.75
      {9'999'999, 2'651'400, true},  // $99,975 from the Tax Table
      {10'000'000, 2'652'200, false},  // exactly from the schedule, to the cent
      {10'000'001, 2'652'200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxable);
    Reoverride(0, f1040::L37, c.taxable);
    RecalcAll();
    EXPECT_EQ(Line(f1040::L38_TAX), c.tax);
    EXPECT_EQ(Line(f1040::L38), c.tax);
    EXPECT_EQ(Line(f1040::L40), c.tax);
    EXPECT_EQ(Box(f1040::L38A), c.table);
    EXPECT_EQ(Box(f1040::L38B), !c.table);
    EXPECT_FALSE(Box(f1040::L38C));
    EXPECT_FALSE(Box(f1040::L38D));
  }
}

TEST_F(Form1040TaxTest, TheBracketFollowsTheTaxableIncome) {
  struct Case {
    Amount taxable;
    float rate;
  } const cases[] = {{2'209'999, 150.0f}, {2'210'000, 280.0f}, {25'000'000, 396.0f}};
  for (const Case& c : cases) {
    Reoverride(0, f1040::L37, c.taxable);
    RecalcAll();
    EXPECT_FLOAT_EQ(sys.MarginalRate, c.rate) << c.taxable;
  }
}

TEST_F(Form1040TaxTest, FromAdjustedGrossIncomeToTheAmountOwed) {
  Filer('1', 3'000'000);
  RecalcAll();
  EXPECT_EQ(Line(f1040::L32), 3'000'000);
  EXPECT_EQ(Line(f1040::L34_STANDARD), 370'000);
  EXPECT_EQ(Line(f1040::L34), 370'000);
  EXPECT_FALSE(Box(f1040::L34_ITEMIZED_BOX));
  EXPECT_EQ(Line(f1040::L35), 2'630'000);
  EXPECT_EQ(Line(f1040::L6E), 1);
  EXPECT_EQ(Line(f1040::L36), 235'000);
  EXPECT_EQ(Line(f1040::L37), 2'395'000);
  EXPECT_EQ(Line(f1040::L38), 384'000);  // $23,975 in the 28% bracket
  EXPECT_EQ(Line(f1040::L46), 384'000);
  EXPECT_EQ(Line(f1040::L53), 384'000);
  EXPECT_EQ(Line(f1040::L61), 0);
  EXPECT_EQ(Line(f1040::L64), 384'000);
  EXPECT_EQ(CountOf(forms::exempwk::kFormType), 0);
  EXPECT_EQ(TaxStatusTextOf(sys), "TAX =    3840.00 OWE =    3840.00 BRACKET = 28.0");
}

TEST_F(Form1040TaxTest, AgeAndBlindnessRaiseTheStandardDeduction) {
  Filer('2', 1'000'000);
  EnterText(0, f1040::TAXPAYER_BIRTH_DATE, "03-04-28");  // 65 in 1993
  EnterText(0, f1040::SPOUSE_BIRTH_DATE, "03-04-29");
  Enter(0, f1040::L33A_SPOUSE_BLIND, kBox);
  RecalcAll();
  EXPECT_TRUE(Box(f1040::L33A_YOU_65));
  EXPECT_FALSE(Box(f1040::L33A_SPOUSE_65));
  EXPECT_EQ(Line(f1040::L33A), 2);
  EXPECT_EQ(Line(f1040::L34), 620'000 + 2 * 70'000);
  EXPECT_EQ(Line(f1040::L36), 2 * 235'000);
}

TEST_F(Form1040TaxTest, ExemptionsPhaseOutAboveTheThreshold) {
  struct Case {
    char status;
    Amount excess;  // line 32 above the status threshold
    Amount line36;
  } const cases[] = {
      {'3', 125'000, 230'300},    // one $1,250 part: 2%
      {'3', 125'001, 225'600},    // a cent of a second part counts: 4%
      {'3', 125'007, 225'600},
      {'1', 12'250'001, 0},       // past $122,500 nothing is left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.excess);
    const Amount threshold = c.status == '3' ? 8'135'000 : 10'845'000;
    Filer(c.status, threshold + c.excess);
    RecalcAll();
    EXPECT_EQ(CountOf(forms::exempwk::kFormType), 1);
    EXPECT_EQ(Line(f1040::L36), c.line36);
    EXPECT_EQ(Line(f1040::L37), Line(f1040::L35) - c.line36);
  }
}

TEST_F(Form1040TaxTest, AtTheThresholdNoWorksheetIsAdded) {
  Filer('2', 16'270'000);
  RecalcAll();
  EXPECT_EQ(CountOf(forms::exempwk::kFormType), 0);
  EXPECT_EQ(Line(f1040::L36), 470'000);
}

TEST_F(Form1040TaxTest, TheParentsElectionTaxEndsAtFiveThousandDollars) {
  Filer('2', 4'000'000);
  const int child = Add(forms::f8814::kFormType, f1040::L38E);
  for (const Amount childInterest : {499'999, 500'000}) {
    SCOPED_TRACE(childInterest);
    Enter(child, forms::f8814::L1A, childInterest);
    RecalcAll();
    const Amount electionTax = childInterest < 500'000 ? 7'500 : 0;
    EXPECT_EQ(Line(f1040::L38E), electionTax);
    EXPECT_EQ(Line(f1040::L38), Line(f1040::L38_TAX) + electionTax);
    EXPECT_EQ(Line(f1040::L40), Line(f1040::L38));
    EXPECT_TRUE(Box(f1040::L38A));
  }
}

TEST_F(Form1040TaxTest, AChildWithoutNetInvestmentIncomeKeepsTheOrdinaryTax) {
  Enter(0, f1040::L33B, kBox);
  Enter(0, f1040::L8A, 120'000);
  Add(forms::f8615::kFormType, f1040::L38_F8615);
  RecalcAll();
  EXPECT_EQ(Line(f1040::L38_F8615), 0);
  EXPECT_EQ(Line(f1040::L34), 60'000);  // a dependent's standard deduction
  EXPECT_EQ(Line(f1040::L37), 60'000);
  EXPECT_EQ(Line(f1040::L38), 9'200);  // $612.50 at 15%
  EXPECT_TRUE(Box(f1040::L38A));
  EXPECT_FALSE(Box(f1040::L38D));
}

TEST_F(Form1040TaxTest, ALumpSumBringsItsRecipientAForm4972Once) {
  Enter(0, f1040::FILING_STATUS, '2');
  const auto lumpSum = [&](Amount owner) {
    const int index = Add(forms::f1099r::kFormType, f1040::L17B);
    Enter(index, forms::f1099r::OWNER, owner);
    Enter(index, forms::f1099r::BOX1, 1'000'000);
    EnterText(index, forms::f1099r::BOX7, "7A");
    Enter(index, forms::f1099r::TOTAL_DISTRIBUTION, kBox);
    Enter(index, forms::f1099r::BOX3, 200'000);
  };
  constexpr std::uint8_t kForm4972 = forms::f4972::kFormType;
  const auto published = [&](int copy, int slot) { return SummaryValue(sys, kForm4972Summary, copy, slot); };
  lumpSum('2');
  RecalcAll();
  RecalcAll();
  ASSERT_EQ(CountOf(kForm4972), 1);
  EXPECT_EQ(published(1, f4972_summary::kOwner), '2');
  EXPECT_GT(published(1, f4972_summary::kTax), 0);
  EXPECT_EQ(Line(f1040::L39), published(1, f4972_summary::kTax));
  EXPECT_TRUE(Box(f1040::L39B));
  EXPECT_EQ(Line(f1040::L40), Line(f1040::L38) + Line(f1040::L39));

  lumpSum('1');
  RecalcAll();
  ASSERT_EQ(CountOf(kForm4972), 2);
  // A single copy takes the taxpayer once he has a lump sum, so the new one is the spouse's.
  EXPECT_EQ(published(1, f4972_summary::kOwner) + published(2, f4972_summary::kOwner), '1' + '2');
  EXPECT_NE(published(1, f4972_summary::kOwner), published(2, f4972_summary::kOwner));
  EXPECT_EQ(Line(f1040::L39), published(1, f4972_summary::kTax) + published(2, f4972_summary::kTax));
}

TEST_F(Form1040TaxTest, ExcessSocialSecurityAndMedicareTaxPerPerson) {
  struct Case {
    char rounding;
    Amount first, second;  // social security tax of two W-2s of the taxpayer
    Amount medicare;       // Medicare tax of each
    Amount excess;
  } const cases[] = {
      {'N', 400'000, 0, 0, 0},  // what one employer withheld too much is not a credit
      {'N', 300'000, 300'000, 0, 242'880},
      {'N', 300'000, 300'000, 100'000, 247'130},  // and $42.50 of Medicare tax
      {'Y', 300'000, 300'000, 0, 242'900},
  };
  const int first = W2(2'000'000, 0, 0);
  const int second = W2(2'000'000, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.excess);
    sys.options.RoundToDollars = c.rounding;
    Reoverride(first, w2::BOX4, c.first);
    Reoverride(second, w2::BOX4, c.second);
    Reoverride(first, w2::BOX6, c.medicare);
    Reoverride(second, w2::BOX6, c.medicare);
    RecalcAll();
    EXPECT_EQ(Line(f1040::L58A), c.excess);
    EXPECT_EQ(Line(f1040::L60), Line(f1040::L54) + c.excess);
  }
}

TEST_F(Form1040TaxTest, EachPersonHasHisOwnLimit) {
  Enter(0, f1040::FILING_STATUS, '2');
  W2(2'000'000, 300'000, 0, '1');
  W2(2'000'000, 300'000, 0, '2');
  RecalcAll();
  EXPECT_EQ(Line(f1040::L58A), 0);
}

TEST_F(Form1040TaxTest, TheEstimatedTaxPenaltyComesOutOfTheRefund) {
  struct Case {
    Amount paid, applied, penalty;
    Amount overpaid, appliedAfter, refund, owed;
  } const cases[] = {
      {3'000, 0, 5'000, 3'000, 0, 0, 2'000},
      {8'000, 0, 5'000, 8'000, 0, 3'000, 0},
      {0, 0, 5'000, 0, 0, 0, 5'000},
      {8'000, 10'000, 0, 8'000, 8'000, 0, 0},  // no more applied to next year than was overpaid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paid);
    Enter(0, f1040::L54_OTHER, c.paid);
    Enter(0, f1040::L63, c.applied);
    Enter(0, f1040::L65, c.penalty);
    RecalcAll();
    EXPECT_EQ(Line(f1040::L60), c.paid);
    EXPECT_EQ(Line(f1040::L61), c.overpaid);
    EXPECT_EQ(Line(f1040::L63), c.appliedAfter);
    EXPECT_EQ(Line(f1040::L62), c.refund);
    EXPECT_EQ(Line(f1040::L64), c.owed);
  }
}

TEST_F(Form1040TaxTest, OnlyTheKnownDepositCodesStay) {
  EnterText(0, f1040::DEPOSIT_CODE_1, "CS");
  EnterText(0, f1040::DEPOSIT_CODE_2, "CS");
  EnterText(0, f1040::DEPOSIT_CODE_3, "YSJ");
  RecalcAll();
  EXPECT_EQ(Text(0, f1040::DEPOSIT_CODE_1).substr(0, 2), "CS");
  EXPECT_EQ(Text(0, f1040::DEPOSIT_CODE_2).find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(Text(0, f1040::DEPOSIT_CODE_3).substr(0, 3), "YSJ");
}

}  // namespace
}  // namespace kelvra::calc
