#include "calc/tax/tax_methods.h"

#include <gtest/gtest.h>

namespace kelvra::calc {
namespace {

constexpr Amount Dollars(double d) { return static_cast<Amount>(d * 100.0 + (d < 0 ? -0.5 : 0.5)); }

TEST(TaxableIncome, IsNeverBelowZero) {
  EXPECT_EQ(TaxableIncome(Dollars(5'000), Dollars(4'700)), Dollars(300));
  EXPECT_EQ(TaxableIncome(Dollars(4'000), Dollars(4'700)), 0);
  EXPECT_EQ(TaxableIncome(Dollars(-10), 0), 0);
}

TEST(CapitalGainWorksheet, IsNeededAboveTheTwentyEightPercentBracketWithGains) {
  EXPECT_FALSE(NeedsCapitalGainWorksheet(Dollars(22'100), Dollars(1), Dollars(1), '1'));
  EXPECT_TRUE(NeedsCapitalGainWorksheet(Dollars(22'100.01), Dollars(1), Dollars(1), '1'));
  EXPECT_FALSE(NeedsCapitalGainWorksheet(Dollars(22'100.01), Dollars(1), 0, '1'));
  EXPECT_FALSE(NeedsCapitalGainWorksheet(Dollars(22'100.01), 0, Dollars(1), '1'));
  EXPECT_FALSE(NeedsCapitalGainWorksheet(Dollars(36'900), Dollars(1), Dollars(1), '5'));
}

TEST(CapitalGainWorksheet, TaxesTheGainAtTwentyEightPercentAndKeepsTheSmallerTax) {
  // The smaller of the two gains, less what was elected on Form 4952.
  CapitalGainWorksheet w =
      ComputeCapitalGainWorksheet(Dollars(60'000), Dollars(20'000), Dollars(15'000), Dollars(5'000), '1', 'N');
  EXPECT_EQ(w.netCapitalGain, Dollars(15'000));
  EXPECT_EQ(w.gainTaxedAt28, Dollars(10'000));
  EXPECT_EQ(w.ordinaryIncome, Dollars(50'000));
  EXPECT_EQ(w.bracketStart, Dollars(22'100));
  EXPECT_EQ(w.taxedAtRegular, Dollars(50'000));
  EXPECT_EQ(w.taxedAtFlat, Dollars(10'000));
  EXPECT_EQ(w.regularTax, Dollars(11'134));  // Tax Table
  EXPECT_EQ(w.flatTax, Dollars(2'800));
  EXPECT_EQ(w.combinedTax, Dollars(13'934));
  EXPECT_EQ(w.plainTax, Dollars(14'130));
  EXPECT_EQ(w.tax, Dollars(13'934));

  // Income below the bracket is taxed at the regular rates whatever the gain.
  w = ComputeCapitalGainWorksheet(Dollars(30'000), Dollars(20'000), Dollars(20'000), 0, '1', 'N');
  EXPECT_EQ(w.taxedAtRegular, Dollars(22'100));
  EXPECT_EQ(w.taxedAtFlat, Dollars(7'900));
  EXPECT_EQ(w.combinedTax, Dollars(3'322 + 2'212));
  EXPECT_EQ(w.tax, Dollars(5'534));

  // A loss in either gain leaves nothing at 28%.
  w = ComputeCapitalGainWorksheet(Dollars(30'000), Dollars(-500), Dollars(20'000), 0, '1', 'N');
  EXPECT_EQ(w.netCapitalGain, 0);
  EXPECT_EQ(w.tax, w.plainTax);

  // Exact schedules above $100,000.
  w = ComputeCapitalGainWorksheet(Dollars(200'000), Dollars(50'000), Dollars(50'000), 0, '1', 'N');
  EXPECT_EQ(w.regularTax, Dollars(43'772));
  EXPECT_EQ(w.plainTax, Dollars(61'772));
  EXPECT_EQ(w.tax, Dollars(57'772));
}

TEST(ParentsElection, TaxesTheChildsIncomeOverFiveHundredDollarsUpToSeventyFive) {
  const struct {
    Amount interest, dividends, distributions;
    Amount childIncome, reported, taxed, tax;
  } cases[] = {
      {Dollars(300), Dollars(600), Dollars(200), Dollars(700), 0, Dollars(200), Dollars(30)},
      {Dollars(800), 0, 0, Dollars(800), 0, Dollars(300), Dollars(45)},
      {Dollars(999.99), 0, 0, Dollars(999.99), 0, Dollars(499.99), Dollars(75)},  // $74.9985
      {Dollars(4'999.99), 0, 0, Dollars(4'999.99), Dollars(3'999.99), Dollars(4'499.99), Dollars(75)},
      {Dollars(5'000), 0, 0, Dollars(5'000), 0, 0, 0},  // no election from $5,000
      {0, Dollars(100), Dollars(300), 0, 0, 0, 0},      // distributions beyond the dividends
  };
  for (const auto& c : cases) {
    const ParentsElection e = ComputeParentsElection(c.interest, c.dividends, c.distributions, std::nullopt, 'N');
    EXPECT_EQ(e.childIncome, c.childIncome) << c.interest;
    EXPECT_EQ(e.incomeReported, c.reported) << c.interest;
    EXPECT_EQ(e.taxed, c.taxed) << c.interest;
    EXPECT_EQ(e.tax, c.tax) << c.interest;
    EXPECT_EQ(e.firstExclusion, Dollars(1'000));
    EXPECT_EQ(e.secondExclusion, Dollars(500));
  }
  EXPECT_EQ(ComputeParentsElection(Dollars(2'000), 0, 0, Dollars(123), 'N').incomeReported, Dollars(123));
  EXPECT_EQ(ComputeParentsElection(Dollars(6'000), 0, 0, Dollars(123), 'N').incomeReported, Dollars(123));
}

class ChildTaxTest : public ::testing::Test {
 protected:
  ChildTaxTest() {
    f.totalIncome = Dollars(3'000);
    f.wages = Dollars(500);
    f.taxableIncome = Dollars(2'000);
    f.parentsTaxableIncome = Dollars(50'000);
    f.parentsTax = Dollars(9'210);
    f.parentsStatus = '2';
    f.childStatus = '1';
  }
  ChildTaxFacts f;
};

TEST_F(ChildTaxTest, TaxesTheNetInvestmentIncomeAtTheParentsRate) {
  const ChildTax t = ComputeChildTax(f, 'N');
  EXPECT_EQ(t.investmentIncome, Dollars(2'500));
  EXPECT_EQ(t.allowance, Dollars(1'200));
  EXPECT_EQ(t.netInvestmentIncome, Dollars(1'300));
  EXPECT_EQ(t.smaller, Dollars(1'300));
  EXPECT_EQ(t.combinedIncome, Dollars(51'300));
  EXPECT_EQ(t.tentativeTax, Dollars(9'574));  // the joint table
  EXPECT_EQ(t.tentativeChildTax, Dollars(364));
  EXPECT_EQ(t.allChildrenIncome, 0);
  EXPECT_EQ(t.childShare, Dollars(364));
  EXPECT_EQ(t.rest, Dollars(700));
  EXPECT_EQ(t.taxOnRest, Dollars(107));       // the single table
  EXPECT_EQ(t.sum, Dollars(471));
  EXPECT_EQ(t.taxAtChildsRate, Dollars(302));
  EXPECT_FALSE(t.worksheetUsed);
  EXPECT_EQ(t.tax, Dollars(471));
}

TEST_F(ChildTaxTest, SharesTheTaxWithOtherChildren) {
  f.otherChildrenIncome = Dollars(1'300);
  ChildTax t = ComputeChildTax(f, 'N');
  EXPECT_EQ(t.tentativeTax, Dollars(9'938));
  EXPECT_EQ(t.allChildrenIncome, Dollars(2'600));
  EXPECT_EQ(t.share, 5000);
  EXPECT_EQ(t.childShare, Dollars(364));
  EXPECT_EQ(t.tax, Dollars(471));

  f.otherChildrenIncome = Dollars(650);  // two thirds: 0.6667 shown as 0.67
  t = ComputeChildTax(f, 'N');
  EXPECT_EQ(t.share, 6700);
}

TEST_F(ChildTaxTest, GivesNothingWithoutNetInvestmentIncomeAndKeepsWhatWasOverridden) {
  f.totalIncome = Dollars(1'700);  // $1,200 of investment income
  ChildTax t = ComputeChildTax(f, 'N');
  EXPECT_EQ(t.netInvestmentIncome, 0);
  EXPECT_EQ(t.tentativeTax, 0);
  EXPECT_EQ(t.tax, 0);

  f.investmentIncome = Dollars(2'500);
  f.taxOnRest = Dollars(1);
  f.capitalGainWorksheetTax = Dollars(500);
  t = ComputeChildTax(f, 'N');
  EXPECT_EQ(t.investmentIncome, Dollars(2'500));
  EXPECT_EQ(t.taxOnRest, Dollars(1));
  EXPECT_TRUE(t.worksheetUsed);
  EXPECT_EQ(t.taxAtChildsRate, Dollars(500));
  EXPECT_EQ(t.tax, Dollars(500));  // the worksheet beats $364 + $1
}

TEST(ChooseTaxMethod, PrefersForm8615ThenTheWorksheetThenThePlainTax) {
  const struct {
    Amount income, plain, child, worksheet, election;
    Amount amount;
    char box;
    Amount total;
  } cases[] = {
      {Dollars(99'999.99), Dollars(26'514), 0, 0, 0, Dollars(26'514), 'a', Dollars(26'514)},
      {Dollars(100'000), Dollars(26'522), 0, 0, 0, Dollars(26'522), 'b', Dollars(26'522)},
      {Dollars(60'000), Dollars(14'130), 0, Dollars(13'934), 0, Dollars(13'934), 'c', Dollars(13'934)},
      {Dollars(2'000), Dollars(302), Dollars(471), Dollars(500), 0, Dollars(471), 'd', Dollars(471)},
      {Dollars(2'000), Dollars(302), 0, 0, Dollars(75), Dollars(302), 'a', Dollars(377)},
  };
  for (const auto& c : cases) {
    const TaxMethodChoice m = ChooseTaxMethod(c.income, c.plain, c.child, c.worksheet, c.election);
    EXPECT_EQ(m.amount, c.amount) << c.income;
    EXPECT_EQ(m.box, c.box) << c.income;
    EXPECT_EQ(m.electionTax, c.election) << c.income;
    EXPECT_EQ(m.total, c.total) << c.income;
  }
}

}  // namespace
}  // namespace kelvra::calc
