#include <gtest/gtest.h>

#include "calc/calc_routines.h"
#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f4972_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f4972 = forms::f4972;

// The taxpayer's lump sum as the main computation leaves it from the Forms 1099-R: $10,000
// of capital gain and $50,000 of ordinary income, all of the distribution his.
class Form4972Test : public testing::CompiledReturnTest {
 protected:
  Form4972Test() {
    SetLumpSum(0, 1'000'000, 5'000'000, 100);
    index = Add(f4972::kFormType, forms::f1040::L39);
  }
  void SetLumpSum(int person, Amount capitalGain, Amount ordinary, Amount percent) {
    SetTotal(sys, totals::kLumpCapitalGain + person, capitalGain);
    SetTotal(sys, totals::kLumpOrdinary + person, ordinary);
    SetTotal(sys, totals::kLumpPercent + person, percent);
  }
  void Compute(int at) {
    Live(at);
    CalcCopy(sys, at);
  }
  void Compute() { Compute(index); }
  Amount Line(std::uint8_t field) { return Value(index, field); }
  Amount Published(int copy, int slot) { return SummaryValue(sys, kForm4972Summary, copy, slot); }

  int index = 0;
};

TEST_F(Form4972Test, TheCapitalGainElectionAndBothAveragingOptions) {
  Compute();
  EXPECT_EQ(Line(f4972::OWNER), '1');
  EXPECT_EQ(Line(f4972::CAPITAL_GAIN_ELECTION), 'X');
  EXPECT_EQ(Line(f4972::L6), 1'000'000);
  EXPECT_EQ(Line(f4972::L7), 200'000);
  EXPECT_EQ(Line(f4972::L8), 5'000'000);
  EXPECT_EQ(Line(f4972::L12), 5'000'000);
  // The minimum distribution allowance: $10,000 less 20% of $30,000.
  EXPECT_EQ(Line(f4972::L13), 1'000'000);
  EXPECT_EQ(Line(f4972::L14), 3'000'000);
  EXPECT_EQ(Line(f4972::L15), 600'000);
  EXPECT_EQ(Line(f4972::L16), 400'000);
  EXPECT_EQ(Line(f4972::L19), 4'600'000);
  // Five years: 5 x 15% of $9,200 at the 1993 single rates.
  EXPECT_EQ(Line(f4972::L23), 920'000);
  EXPECT_EQ(Line(f4972::L24), 138'000);
  EXPECT_EQ(Line(f4972::L29), 690'000);
  // Ten years: 10 x the 1986 tax on $4,600 ($576.90 + 15% of $70).
  EXPECT_EQ(Line(f4972::L30), 460'000);
  EXPECT_EQ(Line(f4972::L31), 58'740);
  EXPECT_EQ(Line(f4972::L36), 587'400);
}

TEST_F(Form4972Test, TheChosenOptionIsAddedToTheCapitalGainTax) {
  struct Case {
    char option;
    Amount tax;
  } const cases[] = {{0, 787'400}, {'1', 890'000}, {'2', 787'400}, {'3', 200'000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    Enter(index, f4972::OPTION, c.option);
    Compute();
    EXPECT_EQ(Line(f4972::L38), c.tax);
    EXPECT_EQ(Published(1, f4972_summary::kTax), c.tax);
  }
}

TEST_F(Form4972Test, IneligibleAnswersClearEveryAmount) {
  struct Case {
    std::uint8_t question;
    char answer;
    bool eligible;
  } const cases[] = {
      {f4972::Q1_ENTIRE_BALANCE, 'N', false}, {f4972::Q2_ROLLOVER, 'Y', false},
      {f4972::Q5A_USED_BEFORE, 'Y', false},   {f4972::Q5B_USED_FOR_PARTICIPANT, 'Y', false},
      {f4972::Q3_BENEFICIARY, 'N', true},     // a qualifying participant need not be a beneficiary
      {f4972::Q1_ENTIRE_BALANCE, 'Y', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.question});
    Enter(index, c.question, c.answer);
    Compute();
    EXPECT_EQ(Line(f4972::L6) != 0, c.eligible);
    EXPECT_EQ(Line(f4972::L25) != 0, c.eligible);
    EXPECT_EQ(Line(f4972::L38) != 0, c.eligible);
    EXPECT_EQ(Published(1, f4972_summary::kTax) != 0, c.eligible);
    Enter(index, c.question, 0);
  }
  // Neither a beneficiary nor a qualifying participant.
  Enter(index, f4972::Q3_BENEFICIARY, 'N');
  Enter(index, f4972::Q4_PARTICIPANT, 'N');
  Compute();
  EXPECT_EQ(Line(f4972::L19), 0);
  EXPECT_EQ(Line(f4972::L38), 0);
}

TEST_F(Form4972Test, WithoutTheElectionTheCapitalGainIsOrdinaryIncome) {
  Override(index, f4972::CAPITAL_GAIN_ELECTION, 0);
  Compute();
  EXPECT_EQ(Line(f4972::L7), 0);
  EXPECT_EQ(Line(f4972::L8), 6'000'000);
  EXPECT_EQ(Line(f4972::L16), 200'000);  // on $60,000: $10,000 less 20% of $40,000
}

TEST_F(Form4972Test, TheRecipientsShareScalesEachOption) {
  SetLumpSum(0, 1'000'000, 5'000'000, 50);
  Compute();
  EXPECT_EQ(Line(f4972::SHARE), 50);
  EXPECT_EQ(Line(f4972::L29), 345'000);
  EXPECT_EQ(Line(f4972::L36), 293'700);
}

TEST_F(Form4972Test, AnOverriddenCapitalGainStands) {
  Override(index, f4972::L6, 500'000);
  Compute();
  EXPECT_EQ(Line(f4972::L6), 500'000);
  EXPECT_EQ(Line(f4972::L7), 100'000);
}

TEST_F(Form4972Test, OwnersFollowTheLumpSumsAndTheCopiesAlreadyThere) {
  // Only the spouse has a lump sum.
  SetLumpSum(0, 0, 0, 0);
  SetLumpSum(1, 0, 2'000'000, 100);
  Compute();
  EXPECT_EQ(Line(f4972::OWNER), '2');
  EXPECT_EQ(Line(f4972::L8), 2'000'000);
  // Both have one: the first copy is the taxpayer's, the second the spouse's.
  SetLumpSum(0, 0, 1'000'000, 100);
  Compute();
  EXPECT_EQ(Line(f4972::OWNER), '1');
  const int second = Add(f4972::kFormType, forms::f1040::L39);
  Compute(second);
  EXPECT_EQ(Value(second, f4972::OWNER), '2');
  EXPECT_EQ(Published(2, f4972_summary::kOwner), '2');
  EXPECT_EQ(Value(second, f4972::L8), 2'000'000);
  // With two copies an owner entered on a copy stands.
  Enter(second, f4972::OWNER, '1');
  Compute(second);
  EXPECT_EQ(Value(second, f4972::OWNER), '1');
}

}  // namespace
}  // namespace kelvra::calc
