#include "calc/forms/f4137_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f4137_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f = forms::f4137;
namespace f1040 = forms::f1040;

class Form4137CalcTest : public testing::CompiledReturnTest {
 protected:
  int AddForm() { return Add(f::kFormType, f1040::L50); }
  void WagesAlreadyTaxed(int person, Amount socialSecurity, Amount medicare) {
    SetTotal(sys, totals::kSocialSecurityWages + person, socialSecurity);
    SetTotal(sys, totals::kMedicareWages + person, medicare);
  }
  Amount Published(int copy, int slot) { return SummaryValue(sys, kForm4137Summary, copy, slot); }
};

TEST_F(Form4137CalcTest, TipsAreTaxedUpToWhatIsLeftOfEachWageBase) {
  struct Case {
    Amount ssWages, medicareWages, tips;  // the W-2 figures and the unreported tips (line 5)
    Amount l9, l10, l14, l15, l16;
  };
  const int index = AddForm();
  for (const Case& c : {
           // Both bases far off: all tips taxed at 6.2% and 1.45%.
           Case{2'000'000, 2'000'000, 100'000, 100'000, 6'200, 100'000, 1'450, 7'650},
           // The social security base is reached inside the tips.
           Case{5'000'000, 5'000'000, 1'000'000, 760'000, 47'120, 1'000'000, 14'500, 61'620},
           // Wages at or above the social security base: Medicare only.
           Case{5'760'000, 6'000'000, 100'000, 0, 0, 100'000, 1'450, 1'450},
           // The Medicare base reached too.
           Case{5'760'000, 13'450'000, 100'000, 0, 0, 50'000, 725, 725},
           Case{5'760'000, 14'000'000, 100'000, 0, 0, 0, 0, 0},
       }) {
    ClearSummaryTable(sys, kForm4137Summary);
    WagesAlreadyTaxed(0, c.ssWages, c.medicareWages);
    Enter(index, f::L1, c.tips + 30'000);
    Enter(index, f::L2, 30'000);
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Value(index, f::L3), c.tips) << c.ssWages;
    EXPECT_EQ(Value(index, f::L6), 5'760'000);
    EXPECT_EQ(Value(index, f::L7), c.ssWages);
    EXPECT_EQ(Value(index, f::L9), c.l9) << c.ssWages;
    EXPECT_EQ(Value(index, f::L10), c.l10) << c.ssWages;
    EXPECT_EQ(Value(index, f::L11), 13'500'000);
    EXPECT_EQ(Value(index, f::L12), c.medicareWages);
    EXPECT_EQ(Value(index, f::L14), c.l14) << c.medicareWages;
    EXPECT_EQ(Value(index, f::L15), c.l15) << c.medicareWages;
    EXPECT_EQ(Value(index, f::L16), c.l16) << c.ssWages;
    EXPECT_EQ(Value(index, f::SCHEDULE_U_L1), c.l9);
    EXPECT_EQ(Value(index, f::SCHEDULE_U_L2), c.l14);
    EXPECT_EQ(Published(1, f4137_summary::kOwner), '1');
    EXPECT_EQ(Published(1, f4137_summary::kUnreportedTips), c.tips);
    EXPECT_EQ(Published(1, f4137_summary::kTax), c.l16);
    EXPECT_EQ(Published(1, f4137_summary::kSocialSecurityTips), c.l9);
    EXPECT_EQ(Published(1, f4137_summary::kMedicareTips), c.l14);
  }
}

TEST_F(Form4137CalcTest, SmallMonthsGovernmentTipsAndTheSpousesOwnWages) {
  const int taxpayers = AddForm();
  const int spouses = AddForm();
  WagesAlreadyTaxed(0, 1'000'000, 1'000'000);
  WagesAlreadyTaxed(1, 5'700'000, 5'500'000);
  // The spouse: tips under $20 in a month (line 4) leave line 5; tips as a government
  // employee bear only the Medicare tax.
  Enter(spouses, f::L1, 500'000);
  Enter(spouses, f::L4, 50'000);
  Enter(spouses, f::GOVERNMENT_TIPS, 100'000);
  ComputeCopyAt(sys, taxpayers);
  ComputeCopyAt(sys, spouses);

  EXPECT_EQ(Value(spouses, f::OWNER), '2');  // the second copy is the spouse's
  EXPECT_EQ(Value(spouses, f::L3), 500'000);
  EXPECT_EQ(Value(spouses, f::L5), 450'000);
  EXPECT_EQ(Value(spouses, f::L7), 5'700'000);  // the spouse's W-2 wages, not the taxpayer's
  EXPECT_EQ(Value(spouses, f::L8), 60'000);
  EXPECT_EQ(Value(spouses, f::L9), 60'000);
  EXPECT_EQ(Value(spouses, f::L12), 5'500'000);
  EXPECT_EQ(Value(spouses, f::L14), 450'000);
  EXPECT_EQ(Value(spouses, f::L16), 3'720 + 6'525);
  EXPECT_EQ(Published(2, f4137_summary::kOwner), '2');
  EXPECT_EQ(Published(2, f4137_summary::kUnreportedTips), 500'000);
  EXPECT_EQ(Value(taxpayers, f::OWNER), '1');
  EXPECT_EQ(Value(taxpayers, f::L7), 1'000'000);

  // Government tips beyond line 5 leave no tips for social security, never less.
  Enter(spouses, f::GOVERNMENT_TIPS, 900'000);
  ComputeCopyAt(sys, spouses);
  EXPECT_EQ(Value(spouses, f::L9), 0);
}

TEST_F(Form4137CalcTest, RailroadCompensationOverridesTheW2Lines) {
  const int index = AddForm();
  WagesAlreadyTaxed(0, 1'000'000, 1'000'000);
  Enter(index, f::L1, 100'000);
  Override(index, f::L7, 5'700'000);
  Override(index, f::L12, 13'480'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, f::L7), 5'700'000);
  EXPECT_EQ(Value(index, f::L9), 60'000);
  EXPECT_EQ(Value(index, f::L14), 20'000);
  EXPECT_EQ(Value(index, f::L16), 3'720 + 290);
}

TEST_F(Form4137CalcTest, NameAndNumberComeFromTheMainFormByOwner) {
  EnterText(0, f1040::FIRST_NAME, "PAT");
  EnterText(0, f1040::LAST_NAME, "ROE");
  EnterText(0, f1040::SSN, "123-45-6789");
  EnterText(0, f1040::SPOUSE_FIRST_NAME, "SAM");
  EnterText(0, f1040::SPOUSE_SSN, "987-65-4321");
  const int index = AddForm();
  Enter(index, f::OWNER, '2');
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, f::OWNER), '2');
  EXPECT_EQ(Text(index, f::NAME).substr(0, 8), "SAM ROE ");
  EXPECT_EQ(Text(index, f::SSN), "987-65-4321");
}

}  // namespace
}  // namespace kelvra::calc
