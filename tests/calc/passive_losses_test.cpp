#include "calc/passive/passive_losses.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvra::calc {
namespace {

PassiveActivity Rental(Amount income, Amount loss, Amount prior = 0) {
  PassiveActivity a;
  a.group = kRentalActiveParticipation;
  a.income = income;
  a.loss = loss;
  a.prior = prior;
  return a;
}

PassiveActivity Other(Amount income, Amount loss, Amount prior = 0) {
  PassiveActivity a = Rental(income, loss, prior);
  a.group = kOtherPassive;
  return a;
}

// Lines 1a to 11 and the allocation, as Form 8582 runs them.
PassiveLossLines Limit(std::vector<PassiveActivity>& activities, Amount line5, Amount magi) {
  PassiveLossLines l;
  TotalPassiveActivities(activities, l);
  l.l5 = line5;
  l.l6 = magi;
  ComputeSpecialAllowance(l, 'N');
  AllocatePassiveLosses(activities, l, 'N');
  return l;
}

TEST(PassiveLosses, TheSpecialAllowanceIsPhasedOutByHalfOfModifiedAgiAbove100000) {
  struct Case {
    Amount magi, allowance;
  } const cases[] = {
      {0, 2'500'000},          {10'000'000, 2'500'000}, {12'000'000, 1'500'000},
      {14'000'000, 500'000},   {14'999'999, 1},         {15'000'000, 0},
      {20'000'000, 0},         {-500'000, 2'500'000},  // a negative line 6 counts as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.magi);
    std::vector<PassiveActivity> a = {Rental(0, 4'000'000)};
    const PassiveLossLines l = Limit(a, PhaseOutEnd('2', false), c.magi);
    EXPECT_EQ(l.l4, 4'000'000);
    EXPECT_EQ(l.l8, c.allowance);
    EXPECT_EQ(l.l9, c.allowance);
    EXPECT_EQ(l.l11, c.allowance);
    EXPECT_EQ(a[0].unallowed, 4'000'000 - c.allowance);
    EXPECT_EQ(a[0].allowed, c.allowance);
  }
}

TEST(PassiveLosses, MarriedFilingSeparatelyGetsHalfLivingApartAndNothingLivingTogether) {
  EXPECT_EQ(PhaseOutEnd('1', true), 15'000'000);
  EXPECT_EQ(PhaseOutEnd('3', false), 7'500'000);
  EXPECT_EQ(PhaseOutEnd('3', true), 0);
  struct Case {
    bool together;
    Amount magi, allowance;
  } const cases[] = {{false, 0, 1'250'000}, {false, 5'000'000, 1'250'000}, {false, 6'000'000, 750'000},
                     {false, 7'500'000, 0}, {true, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.magi);
    std::vector<PassiveActivity> a = {Rental(0, 3'000'000)};
    const PassiveLossLines l = Limit(a, PhaseOutEnd('3', c.together), c.magi);
    EXPECT_EQ(l.l9, c.allowance);
    EXPECT_EQ(a[0].unallowed, 3'000'000 - c.allowance);
  }
}

TEST(PassiveLosses, PassiveIncomeOffsetsLossesBeforeAnyAllowance) {
  // A rental loss of 6,000 against 4,000 of income from another passive activity: only the
  // 2,000 net loss needs the allowance, so all of it is allowed.
  std::vector<PassiveActivity> a = {Rental(0, 600'000), Other(400'000, 0)};
  PassiveLossLines l = Limit(a, PhaseOutEnd('1', false), 20'000'000);
  EXPECT_EQ(l.l1d, -600'000);
  EXPECT_EQ(l.l2d, 400'000);
  EXPECT_EQ(l.l3, -200'000);
  EXPECT_EQ(l.l9, 0);  // modified AGI above 150,000
  EXPECT_EQ(l.l10, 400'000);
  EXPECT_EQ(a[0].unallowed, 200'000);
  EXPECT_EQ(a[0].allowed, 400'000);
  EXPECT_EQ(a[1].allowed, 0);

  // Net passive income allows every loss, the prior ones too.
  a = {Rental(0, 300'000, 100'000), Other(900'000, 0)};
  l = Limit(a, PhaseOutEnd('1', false), 20'000'000);
  EXPECT_EQ(l.l3, 500'000);
  EXPECT_EQ(l.l4, 0);
  EXPECT_EQ(a[0].unallowed, 0);
  EXPECT_EQ(a[0].allowed, 400'000);
}

TEST(PassiveLosses, LossesNotAllowedAreSharedByRatiosThatAddToOne) {
  // Three other passive activities losing 1,000 each, nothing allowed: 0.3333, 0.3333 and
  // the last 0.3334, and the amounts add to the whole 3,000.
  std::vector<PassiveActivity> a = {Other(0, 100'000), Other(0, 100'000), Other(0, 100'000)};
  Limit(a, PhaseOutEnd('1', false), 0);
  EXPECT_EQ(a[0].ratio, 3333);
  EXPECT_EQ(a[1].ratio, 3333);
  EXPECT_EQ(a[2].ratio, 3334);
  EXPECT_EQ(a[0].unallowed + a[1].unallowed + a[2].unallowed, 300'000);
  EXPECT_EQ(a[2].unallowed, 100'000);
  for (const PassiveActivity& x : a) EXPECT_EQ(x.allowed, 0);
}

TEST(PassiveLosses, PriorYearLossesJoinTheLimitationAndCarryOverWhatIsNotAllowed) {
  // Two active rentals: 20,000 lost this year, and 10,000 lost this year with 10,000 carried
  // from 1992; modified AGI 120,000 allows 15,000. Worksheet 3 shares the 15,000 by the
  // overall losses (20,000 each: 7,500 each), worksheet 4 the other 25,000 by what is left.
  std::vector<PassiveActivity> a = {Rental(0, 2'000'000), Rental(0, 1'000'000, 1'000'000)};
  const PassiveLossLines l = Limit(a, PhaseOutEnd('2', false), 12'000'000);
  EXPECT_EQ(l.l1b, 3'000'000);
  EXPECT_EQ(l.l1c, 1'000'000);
  EXPECT_EQ(l.l1d, -4'000'000);
  EXPECT_EQ(l.l9, 1'500'000);
  EXPECT_EQ(a[0].allowance, 750'000);
  EXPECT_EQ(a[1].allowance, 750'000);
  EXPECT_EQ(a[0].ratio, 5000);
  EXPECT_EQ(a[0].unallowed, 1'250'000);
  EXPECT_EQ(a[1].unallowed, 1'250'000);
  EXPECT_EQ(a[0].allowed, 750'000);
  EXPECT_EQ(a[1].allowed, 750'000);
  EXPECT_EQ(a[0].allowed + a[1].allowed, l.l11);
}

TEST(PassiveLosses, OnlyRentalsWithActiveParticipationShareTheAllowance) {
  // Line 1d and line 3 both losses: the allowance covers the smaller (line 4) and goes to
  // the rental alone; the other activity's loss is not allowed.
  std::vector<PassiveActivity> a = {Rental(0, 500'000), Other(0, 300'000)};
  const PassiveLossLines l = Limit(a, PhaseOutEnd('1', false), 5'000'000);
  EXPECT_EQ(l.l4, 500'000);
  EXPECT_EQ(l.l9, 500'000);
  EXPECT_EQ(a[0].allowed, 500'000);
  EXPECT_EQ(a[1].unallowed, 300'000);
  EXPECT_EQ(a[1].ratio, 10000);

  // With group 1 showing net income, line 4 and the allowance are 0.
  a = {Rental(200'000, 0), Other(0, 500'000)};
  const PassiveLossLines m = Limit(a, PhaseOutEnd('1', false), 0);
  EXPECT_EQ(m.l4, 0);
  EXPECT_EQ(m.l9, 0);
  EXPECT_EQ(a[1].unallowed, 300'000);
  EXPECT_EQ(a[1].allowed, 200'000);
}

}  // namespace
}  // namespace kelvra::calc
