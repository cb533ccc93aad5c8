#include "calc/tax/standard_deduction.h"

#include <gtest/gtest.h>

#include <utility>

namespace kelvra::calc {
namespace {

TEST(StandardDeduction, IsTheStatusAmountPlusEachAgeOrBlindnessBox) {
  const struct {
    char status;
    std::int32_t boxes;
    Amount deduction;
  } cases[] = {
      {'1', 0, 370'000}, {'1', 2, 550'000},  // $900 a box
      {'2', 0, 620'000}, {'2', 4, 900'000},  // $700 a box
      {'3', 0, 310'000}, {'3', 1, 380'000},
      {'4', 0, 545'000}, {'4', 1, 635'000},
      {'5', 0, 620'000}, {'5', 2, 760'000},
      {'9', 1, 70'000},  // an unknown status has no base
  };
  for (const auto& c : cases) {
    StandardDeductionFacts f;
    f.filingStatus = c.status;
    f.ageBlindCount = c.boxes;
    EXPECT_EQ(StandardDeduction(f), c.deduction) << c.status << " " << c.boxes;
  }
}

TEST(StandardDeduction, ForADependentIsTheEarnedIncomeBetweenSixHundredDollarsAndTheBase) {
  const struct {
    char status;
    bool you, spouse;
    Amount yours, spouses;
    std::int32_t boxes;
    Amount deduction;
  } cases[] = {
      {'1', true, false, 25'000, 0, 0, 60'000},
      {'1', true, false, 200'000, 0, 0, 200'000},
      {'1', true, false, 500'000, 0, 0, 370'000},
      {'1', true, false, 25'000, 0, 1, 150'000},  // the boxes come on top
      {'2', false, true, 300'000, 250'000, 0, 550'000},
      {'2', false, true, 300'000, 400'000, 0, 620'000},
      {'2', false, false, 0, 0, 0, 620'000},  // no dependent box: the earned income does not count
  };
  for (const auto& c : cases) {
    StandardDeductionFacts f;
    f.filingStatus = c.status;
    f.youDependent = c.you;
    f.spouseDependent = c.spouse;
    f.yourEarnedIncome = c.yours;
    f.spouseEarnedIncome = c.spouses;
    f.ageBlindCount = c.boxes;
    EXPECT_EQ(StandardDeduction(f), c.deduction) << c.yours << " " << c.spouses;
  }
}

TEST(StandardDeduction, IsZeroWhenTheSpouseItemizes) {
  StandardDeductionFacts f;
  f.filingStatus = '3';
  f.ageBlindCount = 2;
  f.spouseItemizes = true;
  EXPECT_EQ(StandardDeduction(f), 0);
}

TEST(AgeBlindBoxes, FollowTheBirthDatesAndTheSpouseExemption) {
  AgeBlindFacts f;
  f.filingStatus = '2';
  f.spouseExemption = true;
  f.yourBirthDate = "01-15-28";  // 65 in 1993
  f.spouseBirthDate = "12-31-29";
  f.boxes = {false, true, true, true};
  AgeBlindResult r = AgeBlindBoxes(f);
  EXPECT_TRUE(r.boxes.you65);
  EXPECT_TRUE(r.boxes.youBlind);
  EXPECT_FALSE(r.boxes.spouse65);  // 64: cleared
  EXPECT_TRUE(r.boxes.spouseBlind);
  EXPECT_EQ(r.count, 3);

  f.spouseBirthDate = "05-05-20";
  f.spouseExemption = false;  // a joint return's spouse someone can claim still has the box
  EXPECT_TRUE(AgeBlindBoxes(f).boxes.spouse65);
  f.filingStatus = '3';
  f.spouseExemptionSupplied = true;  // a separate return without the spouse exemption has not
  EXPECT_FALSE(AgeBlindBoxes(f).boxes.spouse65);
  f.filingStatus = '2';

  // 65 is reached the day before the 65th birthday.
  for (const auto& [date, sixtyFive] : {std::pair{"01-01-29", true}, std::pair{"01-02-29", false},
                                        std::pair{"12-31-28", true}, std::pair{"  -  -28", true},
                                        std::pair{"  -  -29", false}}) {
    f.yourBirthDate = date;
    EXPECT_EQ(AgeBlindBoxes(f).boxes.you65, sixtyFive) << date;
  }

  f.yourBirthDate = "        ";  // a blank date leaves the box as it stands
  f.boxes.you65 = true;
  EXPECT_TRUE(AgeBlindBoxes(f).boxes.you65);
  f.boxes.you65 = false;
  EXPECT_FALSE(AgeBlindBoxes(f).boxes.you65);
}

TEST(AgeBlindBoxes, ASeparateReturnDropsItsOwnSpouseExemptionAndTheSpouseBoxes) {
  AgeBlindFacts f;
  f.filingStatus = '3';
  f.spouseExemption = true;
  f.spouseBirthDate = "03-03-20";
  f.boxes = {true, false, true, true};
  AgeBlindResult r = AgeBlindBoxes(f);
  EXPECT_FALSE(r.spouseExemption);
  EXPECT_FALSE(r.boxes.spouse65);
  EXPECT_FALSE(r.boxes.spouseBlind);
  EXPECT_TRUE(r.boxes.you65);  // no birth date: kept
  EXPECT_EQ(r.count, 1);

  f.spouseExemptionSupplied = true;  // supplied from elsewhere: left alone
  r = AgeBlindBoxes(f);
  EXPECT_TRUE(r.spouseExemption);
  EXPECT_TRUE(r.boxes.spouse65);
  EXPECT_TRUE(r.boxes.spouseBlind);
  EXPECT_EQ(r.count, 3);
}

TEST(ChooseDeduction, TakesTheLargerAndItemizesOnATie) {
  const struct {
    Amount itemized, standard, deduction;
    bool box;
  } cases[] = {
      {500'000, 370'000, 500'000, true},
      {370'000, 370'000, 370'000, true},
      {369'999, 370'000, 370'000, false},
      {0, 0, 0, false},  // nothing itemized: no box
  };
  for (const auto& c : cases) {
    const DeductionChoice d = ChooseDeduction(c.itemized, c.standard);
    EXPECT_EQ(d.deduction, c.deduction) << c.itemized;
    EXPECT_EQ(d.itemized, c.box) << c.itemized;
  }
}

}  // namespace
}  // namespace kelvra::calc
