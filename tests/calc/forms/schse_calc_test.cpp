#include "calc/forms/schse_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f4137_fields.h"
#include "forms/schse_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace schse = forms::schse;
namespace f1040 = forms::f1040;

class ScheduleSECalcTest : public testing::CompiledReturnTest {
 protected:
  int AddScheduleSE() { return Add(schse::kFormType, f1040::L47); }
  void Compute(int index) { ComputeCopyAt(sys, index); }
  Amount Published(int copy, int slot) { return SummaryValue(sys, kScheduleSESummary, copy, slot); }

  // The person's self-employment figures as the main computation leaves them.
  void Earnings(int person, Amount business, Amount farm = 0) {
    SetTotal(sys, totals::kScheduleCProfit + person, business);
    SetTotal(sys, totals::kFarmProfit + person, farm);
    SetTotal(sys, totals::kNetEarnings + person, business + farm);
  }
  void Wages(int person, Amount socialSecurity, Amount medicare) {
    SetTotal(sys, totals::kSocialSecurityWages + person, socialSecurity);
    SetTotal(sys, totals::kMedicareWages + person, medicare);
  }
};

TEST_F(ScheduleSECalcTest, ShortScheduleTaxAcrossTheMinimumAndBothBases) {
  struct Case {
    Amount income, line4, tax;
  };
  const int index = AddScheduleSE();
  for (const Case& c : {
           Case{1'000'000, 923'500, 141'296},       // 15.3% of 9,235 is 1,412.955
           Case{43'312, 39'999, 0},                 // below $400 of net earnings
           Case{43'314, 40'000, 6'120},
           Case{6'237'141, 5'760'000, 881'280},     // at the social security base
           Case{10'000'000, 9'235'000, 982'055},    // 2.9% of the excess plus 8,812.80
           Case{14'618'300, 13'500'000, 1'105'740}, // at the Medicare base
           Case{30'000'000, 27'705'000, 1'105'740},
           Case{-500'000, 0, 0},
       }) {
    Earnings(0, c.income);
    Compute(index);
    EXPECT_EQ(Value(index, schse::L2), c.income);
    EXPECT_EQ(Value(index, schse::L3), c.income);
    EXPECT_EQ(Value(index, schse::L4), c.line4) << c.income;
    EXPECT_EQ(Value(index, schse::L5), c.tax) << c.income;
    EXPECT_EQ(Value(index, schse::LONG_L15), 0);
    EXPECT_EQ(Published(1, schse_summary::kNetEarnings), c.line4);
    EXPECT_EQ(Published(1, schse_summary::kTax), c.tax);
  }
}

TEST_F(ScheduleSECalcTest, TheMaximumTaxGoesThroughWholeDollarRounding) {
  EXPECT_EQ(ShortScheduleTax(20'000'000, 'Y'), 1'105'700);
  EXPECT_EQ(ShortScheduleTax(20'000'000, 'N'), 1'105'740);
}

TEST_F(ScheduleSECalcTest, FarmAndOtherEarningsAddOnTheShortScheduleUnlessOverridden) {
  SetTotal(sys, totals::kK1Farm, 100'000);
  SetTotal(sys, totals::kK1SelfEmployment, 200'000);
  // An employee's reimbursements beyond his expenses are wages, not self-employment income.
  SetTotal(sys, totals::kForm2106, 50'000);
  Earnings(0, 700'000, 300'000);
  const int index = AddScheduleSE();
  Compute(index);
  EXPECT_EQ(Value(index, schse::L1), 400'000);
  EXPECT_EQ(Value(index, schse::L2), 900'000);
  EXPECT_EQ(Value(index, schse::L4), 1'200'550);
  Override(index, schse::L2, 600'000);
  Compute(index);
  EXPECT_EQ(Value(index, schse::L3), 1'000'000);
  EXPECT_EQ(Value(index, schse::L5), 141'296);
}

TEST_F(ScheduleSECalcTest, LongScheduleReducesTheBasesByTheOwnersWages) {
  struct Case {
    const char* what;
    Amount socialSecurityWages, medicareWages, business;
    Amount line9, line10, line13, line14, tax;
  };
  const int index = AddScheduleSE();
  for (const Case& c : {
           // 18,470 of net earnings; 7,600 left under the social security base.
           Case{"some room", 5'000'000, 5'000'000, 2'000'000, 760'000, 94'240, 8'500'000, 53'563, 147'803},
           Case{"wages over the base", 6'000'000, 6'000'000, 2'000'000, 0, 0, 7'500'000, 53'563, 53'563},
           Case{"wages over both", 5'760'000, 14'000'000, 2'000'000, 0, 0, 0, 0, 0},
           // Small wages change nothing against the short schedule but rounding per part.
           Case{"small wages", 100'000, 100'000, 1'000'000, 5'660'000, 114'514, 13'400'000, 26'782, 141'296},
       }) {
    Wages(0, c.socialSecurityWages, c.medicareWages);
    Earnings(0, c.business);
    Compute(index);
    EXPECT_EQ(Value(index, schse::L5), 0) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L8A), c.socialSecurityWages) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L12A), c.medicareWages) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L9), c.line9) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L10), c.line10) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L13), c.line13) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L14), c.line14) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L15), c.tax) << c.what;
    EXPECT_EQ(Published(1, schse_summary::kTax), c.tax) << c.what;
    EXPECT_EQ(Published(1, schse_summary::kNetEarnings), Value(index, schse::LONG_L6)) << c.what;
  }
}

TEST_F(ScheduleSECalcTest, UnreportedTipsAloneCallForTheLongScheduleAndReduceTheBases) {
  Add(forms::f4137::kFormType, f1040::L50);
  Add(forms::f4137::kFormType, f1040::L50);
  Publish(sys, kForm4137Summary, 1, f4137_summary::kOwner, '1');
  Publish(sys, kForm4137Summary, 1, f4137_summary::kSocialSecurityTips, 3'500'000);
  Publish(sys, kForm4137Summary, 1, f4137_summary::kMedicareTips, 4'500'000);
  Publish(sys, kForm4137Summary, 2, f4137_summary::kOwner, '2');  // the spouse's
  Publish(sys, kForm4137Summary, 2, f4137_summary::kSocialSecurityTips, 9'000'000);
  Publish(sys, kForm4137Summary, 2, f4137_summary::kMedicareTips, 9'000'000);
  Earnings(0, 2'000'000);
  const int index = AddScheduleSE();
  Compute(index);
  EXPECT_EQ(Value(index, schse::L5), 0);
  EXPECT_EQ(Value(index, schse::LONG_L8B), 3'500'000);
  EXPECT_EQ(Value(index, schse::LONG_L9), 2'260'000);
  EXPECT_EQ(Value(index, schse::LONG_L10), 229'028);  // all 18,470 under the base
  EXPECT_EQ(Value(index, schse::LONG_L12B), 4'500'000);
  EXPECT_EQ(Value(index, schse::LONG_L13), 9'000'000);
  EXPECT_EQ(Value(index, schse::LONG_L15), 229'028 + 53'563);
}

TEST_F(ScheduleSECalcTest, OptionalMethodsAndChurchIncomeOnTheLongSchedule) {
  struct Case {
    const char* what;
    Amount farm, business, grossFarm, grossNonfarm, church;
    bool farmMethod, nonfarmMethod;
    Amount line4b, line4c, line5b, line6, tax;
  };
  const int index = AddScheduleSE();
  Enter(index, schse::USE_LONG, 'X');
  for (const Case& c : {
           // Two-thirds of 2,100; the actual farm profit gives way to it.
           Case{"farm method", 50'000, 0, 210'000, 0, 0, true, false, 140'000, 140'000, 0, 140'000, 21'420},
           Case{"farm method capped", 50'000, 0, 300'000, 0, 0, true, false, 160'000, 160'000, 0, 160'000, 24'480},
           // The nonfarm method takes what the farm method leaves of 1,600.
           Case{"both methods", 0, 30'000, 210'000, 150'000, 0, true, true, 160'000, 160'000, 0, 160'000, 24'480},
           // Under $400 of earnings, only church income of $100 or more counts.
           Case{"church income", 0, 30'000, 0, 0, 30'000, false, false, 0, 0, 27'705, 27'705, 4'238},
           Case{"church income too small", 0, 30'000, 0, 0, 10'000, false, false, 0, 0, 0, 0, 0},
           Case{"no church income", 0, 30'000, 0, 0, 0, false, false, 0, 27'705, 0, 0, 0},
       }) {
    Earnings(0, c.business, c.farm);
    Enter(index, schse::GROSS_FARM_INCOME, c.grossFarm);
    Enter(index, schse::GROSS_NONFARM_INCOME, c.grossNonfarm);
    Enter(index, schse::LONG_L5A, c.church);
    Enter(index, schse::FARM_OPTIONAL, c.farmMethod ? 'X' : ' ');
    Enter(index, schse::NONFARM_OPTIONAL, c.nonfarmMethod ? 'X' : ' ');
    Compute(index);
    EXPECT_EQ(Value(index, schse::LONG_L1), c.farmMethod ? 0 : c.farm) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L2), c.nonfarmMethod ? 0 : c.business) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L4B), c.line4b) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L4C), c.line4c) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L5B), c.line5b) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L6), c.line6) << c.what;
    EXPECT_EQ(Value(index, schse::LONG_L15), c.tax) << c.what;
  }
}

// The farm optional method is open to a gross farm income of $2,400 or less whatever the
// profit, and above it only to a net farm profit below $1,733; otherwise the actual profit counts.
TEST_F(ScheduleSECalcTest, TheFarmOptionalMethodOnlyForASmallFarm) {
  struct Case {
    Amount grossFarm, farm, line17;  // line 17 is 0 where the method is not open
  };
  const int index = AddScheduleSE();
  Enter(index, schse::FARM_OPTIONAL, 'X');
  for (const Case& c : {Case{150'000, 500'000, 100'000}, Case{240'000, 500'000, 160'000},
                        Case{240'001, 173'299, 160'000}, Case{240'001, 173'300, 0}, Case{900'000, 50'000, 160'000}}) {
    Earnings(0, 0, c.farm);
    Enter(index, schse::GROSS_FARM_INCOME, c.grossFarm);
    Compute(index);
    EXPECT_EQ(Value(index, schse::LONG_L17), c.line17) << c.grossFarm << " " << c.farm;
    EXPECT_EQ(Value(index, schse::LONG_L1), c.line17 != 0 ? 0 : c.farm) << c.grossFarm << " " << c.farm;
    EXPECT_EQ(Value(index, schse::GROSS_FARM_INCOME), c.grossFarm) << "entered without a Schedule F";
  }
}

TEST_F(ScheduleSECalcTest, TheOwnerIsThePersonWithEarningsAndNoScheduleYet) {
  Earnings(0, 40'000);  // exactly $400: not enough
  Earnings(1, 1'000'000);
  const int first = AddScheduleSE();
  Compute(first);
  EXPECT_EQ(Value(first, schse::OWNER), '2');
  EXPECT_EQ(Published(1, schse_summary::kTax), 141'296);

  // With the taxpayer's earnings up, one copy follows the rule again; a second copy, added
  // blank, goes to the person the first does not hold, and then each keeps its owner.
  Earnings(0, 40'001);
  Compute(first);
  EXPECT_EQ(Value(first, schse::OWNER), '1');
  const int second = AddScheduleSE();
  Compute(second);
  EXPECT_EQ(Value(second, schse::OWNER), '2');
  Enter(first, schse::OWNER, '2');
  Enter(second, schse::OWNER, '1');
  Compute(first);
  Compute(second);
  EXPECT_EQ(Value(first, schse::OWNER), '2');
  EXPECT_EQ(Value(second, schse::OWNER), '1');
  EXPECT_EQ(Published(1, schse_summary::kTax), 141'296);
}

TEST_F(ScheduleSECalcTest, AnExemptOwnersAmountsAreClearedUnlessBoxAIsChecked) {
  Enter(0, f1040::TAXPAYER_SE_EXEMPT, 'X');
  Earnings(0, 1'000'000);
  const int index = AddScheduleSE();
  Enter(index, schse::OWNER, '1');
  Enter(index, schse::LONG_L5A, 50'000);
  Compute(index);
  EXPECT_EQ(Value(index, schse::OWNER), '1');
  EXPECT_EQ(Value(index, schse::L2), 0);
  EXPECT_EQ(Value(index, schse::L5), 0);
  EXPECT_EQ(Value(index, schse::LONG_L5A), 0);
  EXPECT_EQ(Published(1, schse_summary::kTax), 0);
  EXPECT_EQ(Published(1, schse_summary::kNetEarnings), 0);

  // Box A: other earnings reported anyway, on the long schedule.
  Enter(index, schse::BOX_A, 'X');
  Compute(index);
  EXPECT_EQ(Value(index, schse::L5), 0);
  EXPECT_EQ(Value(index, schse::LONG_L6), 923'500);
  EXPECT_EQ(Value(index, schse::LONG_L15), 114'514 + 26'782);
  EXPECT_EQ(Published(1, schse_summary::kTax), 141'296);
}

}  // namespace
}  // namespace kelvra::calc
