#include "calc/forms/f1099r_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f1099r_fields.h"
#include "forms/f4972_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace r = forms::f1099r;
namespace f1040 = forms::f1040;

class Form1099RCalcTest : public testing::CompiledReturnTest {
 protected:
  int Add1099R() { return Add(r::kFormType, f1040::L17B); }
  int Copy() { return CountOf(r::kFormType); }
  Amount Published(int slot) { return SummaryValue(sys, k1099RSummary, Copy(), slot); }
};

TEST_F(Form1099RCalcTest, TaxableAmountIsGrossLessContributionsNotBelowZero) {
  struct Case {
    Amount gross, contributions, taxable;
  };
  for (const Case& c : {Case{1'000'000, 300'000, 700'000}, Case{1'000'000, 0, 1'000'000},
                        Case{200'000, 300'000, 0}, Case{0, 0, 0}}) {
    const int index = Add1099R();
    Enter(index, r::BOX1, c.gross);
    Enter(index, r::BOX5, c.contributions);
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Value(index, r::BOX2A), c.taxable) << c.gross << " " << c.contributions;
    EXPECT_EQ(Published(r1099_summary::kTaxable), c.taxable);
    EXPECT_EQ(Published(r1099_summary::kGross), c.gross);
  }

  const int index = Add1099R();
  Enter(index, r::BOX1, 1'000'000);
  Override(index, r::BOX2A, 123'400);
  Enter(index, r::BOX4, 20'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, r::BOX2A), 123'400);
  EXPECT_EQ(Published(r1099_summary::kTaxable), 123'400);
  EXPECT_EQ(Published(r1099_summary::kWithheld), 20'000);
}

TEST_F(Form1099RCalcTest, PercentageOutsideOneToHundredIsTheWholeDistribution) {
  // Box 9a holds hundredths of a percent; the share is published in whole percent.
  struct Case {
    Amount entered, percent;
  };
  for (const Case& c : {Case{0, 100}, Case{99, 100}, Case{100, 1}, Case{5'000, 50}, Case{3'350, 34},
                        Case{10'000, 100}, Case{10'001, 100}, Case{-5'000, 100}}) {
    const int index = Add1099R();
    Enter(index, r::BOX9A, c.entered);
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Published(r1099_summary::kPercent), c.percent) << c.entered;
    EXPECT_EQ(Value(index, r::BOX9A), c.entered);
  }
}

TEST_F(Form1099RCalcTest, CodesAndBoxesMarkTheKindOfDistribution) {
  struct Case {
    const char* codes;
    bool ira, disabilityBox, total;
    Amount capitalGain;
    bool isIra, isDisability, isLumpSum;
    Amount early;  // 1 taxed, 2 excepted by the payer's code
    Amount publishedGain, ordinary;
  };
  for (const Case& c : {
           Case{"7", false, false, false, 0, false, false, false, 0, 0, 0},
           Case{"7", true, false, false, 0, true, false, false, 0, 0, 0},
           Case{"1", true, false, false, 0, true, false, false, 1, 0, 0},
           Case{"2", false, false, false, 0, false, false, false, 2, 0, 0},
           Case{"5", true, false, false, 0, true, false, false, 1, 0, 0},
           Case{"6", false, false, false, 0, false, false, false, 0, 0, 0},
           // Disability: code 3 and the box, both.
           Case{"3", false, true, false, 0, false, true, false, 2, 0, 0},
           Case{"3", false, false, false, 0, false, false, false, 2, 0, 0},
           Case{"7", false, true, false, 0, false, false, false, 0, 0, 0},
           // Lump sums: the whole plan paid with a capital gain part, not from an IRA.
           Case{"7A", false, false, true, 200'000, false, false, true, 0, 200'000, 800'000},
           Case{"7A", false, false, true, 0, false, false, false, 0, 0, 0},
           Case{"7A", false, false, false, 200'000, false, false, false, 0, 0, 0},
           Case{"7", true, false, true, 200'000, true, false, false, 0, 0, 0},
           Case{"4a", false, false, true, 1'500'000, false, false, true, 2, 1'500'000, 0},
           // A taxed code beside an excepted one leaves the distribution taxed.
           Case{"21", false, false, false, 0, false, false, false, 1, 0, 0},
       }) {
    const int index = Add1099R();
    Enter(index, r::BOX1, 1'000'000);
    EnterText(index, r::BOX7, c.codes);
    if (c.ira) Enter(index, r::IRA_SEP, 'X');
    if (c.disabilityBox) Enter(index, r::DISABILITY, 'X');
    if (c.total) Enter(index, r::TOTAL_DISTRIBUTION, 'X');
    Enter(index, r::BOX3, c.capitalGain);
    ComputeCopyAt(sys, index);
    const std::string what = std::string(c.codes) + (c.ira ? " ira" : "") + (c.disabilityBox ? " box" : "") +
                             (c.total ? " total" : "");
    EXPECT_EQ(Published(r1099_summary::kIra), c.isIra ? 1 : 0) << what;
    EXPECT_EQ(Published(r1099_summary::kDisability), c.isDisability ? 1 : 0) << what;
    EXPECT_EQ(Published(r1099_summary::kLumpSum), c.isLumpSum ? 1 : 0) << what;
    EXPECT_EQ(Published(r1099_summary::kEarly), c.early) << what;
    EXPECT_EQ(Published(r1099_summary::kCapitalGain), c.publishedGain) << what;
    EXPECT_EQ(Published(r1099_summary::kOrdinary), c.ordinary) << what;
  }
}

TEST_F(Form1099RCalcTest, ALumpSumIsTakenByAForm4972OfItsRecipientThatFiguresATax) {
  struct Case {
    const char* what;
    bool lumpSum;
    Amount formOwner;  // 0: no Form 4972
    Amount formTax;
    bool taken;
  };
  for (const Case& c : {Case{"no form", true, 0, 0, false},
                        Case{"the taxpayer's form with a tax", true, '1', 50'000, true},
                        Case{"the spouse's form", true, '2', 50'000, false},
                        Case{"an ineligible form", true, '1', 0, false},
                        Case{"not a lump sum", false, '1', 50'000, false}}) {
    // The Form 4972 copy, once added, publishes the owner and the tax of each case.
    if (c.formOwner != 0 && CountOf(forms::f4972::kFormType) == 0) Add(forms::f4972::kFormType, f1040::L39);
    Publish(sys, kForm4972Summary, 1, f4972_summary::kOwner, c.formOwner);
    Publish(sys, kForm4972Summary, 1, f4972_summary::kTax, c.formTax);
    const int index = Add1099R();
    Enter(index, r::BOX1, 1'000'000);
    Enter(index, r::BOX3, c.lumpSum ? 200'000 : 0);
    Enter(index, r::TOTAL_DISTRIBUTION, 'X');
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Published(r1099_summary::kTakenBy4972), c.taken ? 1 : 0) << c.what;
  }
}

TEST_F(Form1099RCalcTest, OwnerDefaultsToTheTaxpayerAndTheRecipientIsCopied) {
  EnterText(0, f1040::FIRST_NAME, "ANN");
  EnterText(0, f1040::LAST_NAME, "LEE");
  EnterText(0, f1040::SPOUSE_FIRST_NAME, "BO");
  EnterText(0, f1040::SPOUSE_LAST_NAME, "CHAN");
  const int taxpayers = Add1099R();
  ComputeCopyAt(sys, taxpayers);
  EXPECT_EQ(Value(taxpayers, r::OWNER), '1');
  EXPECT_EQ(Published(r1099_summary::kOwner), '1');
  EXPECT_EQ(Text(taxpayers, r::RECIPIENT_NAME).substr(0, 8), "ANN LEE ");

  const int spouses = Add1099R();
  Enter(spouses, r::OWNER, '2');
  ComputeCopyAt(sys, spouses);
  EXPECT_EQ(Published(r1099_summary::kOwner), '2');
  EXPECT_EQ(Text(spouses, r::RECIPIENT_NAME).substr(0, 8), "BO CHAN ");
}

}  // namespace
}  // namespace kelvra::calc
