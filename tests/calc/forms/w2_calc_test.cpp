#include "calc/forms/w2_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/schc_fields.h"
#include "forms/w2_fields.h"
#include "ui/amount_text.h"
#include "ui/messages.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace w2 = forms::w2;
namespace f1040 = forms::f1040;

class W2CalcTest : public testing::CompiledReturnTest {
 protected:
  int AddW2() { return Add(w2::kFormType, f1040::L7_WAGES); }
  void Compute(int index) { ComputeCopyAt(sys, index); }
  Amount Published(int copy, int slot) { return SummaryValue(sys, kW2Summary, copy, slot); }

  // A Schedule C copy whose routine has published its owner and statutory box.
  void ScheduleC(Amount owner, bool statutory) {
    Add(forms::schc::kFormType, f1040::L12);
    const int n = CountOf(forms::schc::kFormType);
    Publish(sys, kScheduleCSummary, n, schc_summary::kOwner, owner);
    Publish(sys, kScheduleCSummary, n, schc_summary::kStatutory, statutory ? 1 : 0);
  }
};

TEST_F(W2CalcTest, WageBasesCapBoxes3And5AndTheTaxesFollowThem) {
  struct Case {
    Amount wages;
    Amount box3, box4, box5, box6;
  };
  for (const Case& c : {
           Case{1'000'000, 1'000'000, 62'000, 1'000'000, 14'500},
           Case{5'760'000, 5'760'000, 357'120, 5'760'000, 83'520},
           Case{5'760'001, 5'760'000, 357'120, 5'760'001, 83'520},
           Case{13'500'000, 5'760'000, 357'120, 13'500'000, 195'750},
           Case{20'000'000, 5'760'000, 357'120, 13'500'000, 195'750},
           Case{12'345, 12'345, 765, 12'345, 179},  // 765.39 and 179.00 cents, halves away
       }) {
    const int index = AddW2();
    Enter(index, w2::BOX1, c.wages);
    Compute(index);
    EXPECT_EQ(Value(index, w2::BOX3), c.box3) << c.wages;
    EXPECT_EQ(Value(index, w2::BOX4), c.box4) << c.wages;
    EXPECT_EQ(Value(index, w2::BOX5), c.box5) << c.wages;
    EXPECT_EQ(Value(index, w2::BOX6), c.box6) << c.wages;
    const int copy = CountOf(w2::kFormType);
    EXPECT_EQ(Published(copy, w2_summary::kWages), c.wages);
    EXPECT_EQ(Published(copy, w2_summary::kSocialSecurityWages), c.box3);
    EXPECT_EQ(Published(copy, w2_summary::kSocialSecurityTax), c.box4);
    EXPECT_EQ(Published(copy, w2_summary::kMedicareWages), c.box5);
    EXPECT_EQ(Published(copy, w2_summary::kMedicareTax), c.box6);
  }
}

TEST_F(W2CalcTest, WholeDollarRoundingReachesTheTaxes) {
  sys.options.RoundToDollars = 'Y';
  const int index = AddW2();
  Enter(index, w2::BOX1, 1'000'050);  // 6.2% is 62,003.10
  Compute(index);
  EXPECT_EQ(Value(index, w2::BOX4), 62'000);
  EXPECT_EQ(Value(index, w2::BOX6), 14'500);  // 14,500.725 cents
}

TEST_F(W2CalcTest, OverriddenBoxesStandAndTheTaxesUseThem) {
  const int index = AddW2();
  Enter(index, w2::BOX1, 3'000'000);
  Override(index, w2::BOX3, 1'000'000);
  Override(index, w2::BOX6, 12'345);
  Compute(index);
  EXPECT_EQ(Value(index, w2::BOX3), 1'000'000);
  EXPECT_EQ(Value(index, w2::BOX4), 62'000);
  EXPECT_EQ(Value(index, w2::BOX5), 3'000'000);
  EXPECT_EQ(Value(index, w2::BOX6), 12'345);
  EXPECT_EQ(Published(1, w2_summary::kSocialSecurityWages), 1'000'000);
  EXPECT_EQ(Published(1, w2_summary::kMedicareTax), 12'345);
}

TEST_F(W2CalcTest, StatutoryWagesGoToScheduleCOnlyWithAStatutoryScheduleCOfTheSameOwner) {
  struct Case {
    const char* what;
    bool box;
    Amount w2Owner;
    bool withScheduleC;
    Amount scheduleCOwner;
    bool scheduleCStatutory;
    const char* destination;
  };
  for (const Case& c : {
           Case{"box and a statutory Schedule C", true, '1', true, '1', true, "Sched C, line 1  "},
           Case{"the spouse's, both", true, '2', true, '2', true, "Sched C, line 1  "},
           Case{"box without a Schedule C", true, '1', false, 0, false, "Form 1040, line 7"},
           Case{"Schedule C not statutory", true, '1', true, '1', false, "Form 1040, line 7"},
           Case{"statutory Schedule C of the spouse", true, '1', true, '2', true, "Form 1040, line 7"},
           Case{"no box", false, '1', true, '1', true, "Form 1040, line 7"},
       }) {
    const int index = AddW2();
    const int copy = CountOf(w2::kFormType);
    Enter(index, w2::OWNER, c.w2Owner);
    Enter(index, w2::BOX1, 500'000);
    if (c.box) Enter(index, w2::STATUTORY_EMPLOYEE, 'X');
    if (c.withScheduleC) ScheduleC(c.scheduleCOwner, c.scheduleCStatutory);
    Compute(index);
    EXPECT_EQ(Text(index, w2::DESTINATION), c.destination) << c.what;
    EXPECT_EQ(Published(copy, w2_summary::kStatutory), c.box ? 1 : 0) << c.what;
    EXPECT_EQ(Published(copy, w2_summary::kOwner), c.w2Owner) << c.what;
    // The Schedule C copies stay for the next case: clear what they published instead.
    ClearSummaryTable(sys, kScheduleCSummary);
  }
}

TEST_F(W2CalcTest, OwnerIsTheTaxpayerUnlessTheSpouseAndTheEmployeeComesFromTheMainForm) {
  EnterText(0, f1040::FIRST_NAME, "JOHN Q");
  EnterText(0, f1040::LAST_NAME, "PUBLIC");
  EnterText(0, f1040::SPOUSE_FIRST_NAME, "MARY");
  EnterText(0, f1040::ADDRESS, "12 ELM STREET");
  EnterText(0, f1040::APARTMENT, "4B");
  EnterText(0, f1040::CITY, "SPRINGFIELD");
  EnterText(0, f1040::STATE, "IL");
  EnterText(0, f1040::ZIP, "62701");
  struct Case {
    Amount entered;
    Amount owner;
    const char* name;
  };
  for (const Case& c : {Case{0, '1', "JOHN Q PUBLIC"}, Case{' ', '1', "JOHN Q PUBLIC"},
                        Case{'3', '1', "JOHN Q PUBLIC"}, Case{'1', '1', "JOHN Q PUBLIC"},
                        Case{'2', '2', "MARY PUBLIC"}}) {
    const int index = AddW2();
    Enter(index, w2::OWNER, c.entered);
    Compute(index);
    EXPECT_EQ(Value(index, w2::OWNER), c.owner) << c.entered;
    EXPECT_EQ(Published(CountOf(w2::kFormType), w2_summary::kOwner), c.owner) << c.entered;
    EXPECT_EQ(Text(index, w2::EMPLOYEE_NAME).substr(0, std::string(c.name).size()), c.name);
    EXPECT_EQ(Text(index, w2::EMPLOYEE_ADDRESS).substr(0, 16), "12 ELM STREET 4B");
    EXPECT_EQ(Text(index, w2::EMPLOYEE_CITY).substr(0, 21), "SPRINGFIELD, IL 62701");
  }
}

TEST_F(W2CalcTest, Box13CodesAndTheOtherFiguresArePublished) {
  const int index = AddW2();
  Enter(index, w2::BOX1, 2'000'000);
  Enter(index, w2::BOX2, 300'000);
  Enter(index, w2::BOX9, 5'000);
  Enter(index, w2::BOX10, 250'000);
  EnterText(index, w2::BOX13_CODE_1, "A");
  Enter(index, w2::BOX13_AMOUNT_1, 1'000);
  EnterText(index, w2::BOX13_CODE_2, "n");
  Enter(index, w2::BOX13_AMOUNT_2, 300);
  EnterText(index, w2::BOX13_CODE_3, "K");
  Enter(index, w2::BOX13_AMOUNT_3, 7'000);
  Compute(index);
  EXPECT_EQ(Published(1, w2_summary::kUncollectedTax), 1'300);
  EXPECT_EQ(Published(1, w2_summary::kGoldenParachute), 7'000);
  EXPECT_EQ(Published(1, w2_summary::kWithheld), 300'000);
  EXPECT_EQ(Published(1, w2_summary::kAdvanceEic), 5'000);
  EXPECT_EQ(Published(1, w2_summary::kDependentCare), 250'000);

  // Codes that stand for no tax (D, a 401(k) deferral) count for neither.
  EnterText(index, w2::BOX13_CODE_1, "D");
  EnterText(index, w2::BOX13_CODE_3, " ");
  Compute(index);
  EXPECT_EQ(Published(1, w2_summary::kUncollectedTax), 300);
  EXPECT_EQ(Published(1, w2_summary::kGoldenParachute), 0);
}

// Wages of two W-2s that pass the stored range: line 7 keeps the too-large mark (never a
// wrapped, negative amount), the message line says so after the chain's recalculation, and
// the mark and the message go once the wages fit again.
TEST_F(W2CalcTest, WagesBeyondTheStoredRangeAreTooLargeNotWrapped) {
  constexpr Amount kMost = 2'147'483'646;
  const int first = AddW2();
  const int second = AddW2();
  for (const int job : {first, second}) {
    Enter(job, w2::OWNER, '1');
    Enter(job, w2::BOX1, kMost);
  }
  RecalcAll();
  RecalcFrom(second);
  EXPECT_EQ(Value(0, f1040::L7), ui::kTooLargeAmount);
  EXPECT_GT(sys.ComputedTooLarge, 0);
  EXPECT_NE(sys.tk.Screen().RowText(24).find("Computed figure too large"), std::string::npos);

  Enter(second, w2::BOX1, 0);
  sys.tk.MessageShown = 0;
  ui::ClearNotice(sys.tk);
  RecalcFrom(second);
  EXPECT_EQ(Value(0, f1040::L7), kMost);
  EXPECT_EQ(sys.ComputedTooLarge, 0);
  EXPECT_EQ(sys.tk.Screen().RowText(24).find("Computed figure too large"), std::string::npos);
}

}  // namespace
}  // namespace kelvra::calc
