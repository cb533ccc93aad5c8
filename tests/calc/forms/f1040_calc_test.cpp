#include "calc/forms/f1040_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/copy_summary.h"
#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/f1040a_fields.h"
#include "forms/f8606_fields.h"
#include "forms/schc_fields.h"
#include "forms/schse_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;

constexpr std::uint8_t kW2 = 43;
constexpr std::uint8_t k1099R = 44;
constexpr std::uint8_t kScheduleC = 6;
constexpr std::uint8_t kScheduleSE = 14;
constexpr std::uint8_t kForm8606 = 34;
constexpr std::uint8_t kIraWorksheet = 47;
constexpr std::uint8_t kSocialSecurityWorksheet = 55;

// The supporting forms' routines are left out, so the figures their copies publish are the
// ones a test sets: the main computation is seen on its own.
const CalcTable kNoRoutines{};

class MainComputationTest : public testing::CompiledReturnTest {
 protected:
  explicit MainComputationTest(std::uint8_t mainType = 1) : CompiledReturnTest(mainType) {}

  void Run() {
    if (MainType() == 1) {
      ComputeForm1040(sys, kNoRoutines);
    } else {
      ComputeForm1040A(sys, kNoRoutines);
    }
  }
  MainLines Main() { return MainLines(sys); }
  void Put(f1040::Field line, Amount value) { Main().Put(line, value); }
  Amount Line(f1040::Field line) { return Main().Value(line); }
  void Status(char fs) { Main().PutChar(f1040::FILING_STATUS, fs); }
  void OverrideLine(f1040::Field line, Amount value) { Override(0, *Main().FieldOf(line), value); }

  // A W-2 whose routine has published these figures.
  void W2(char owner, Amount wages, Amount socialSecurityTax = 0, bool statutory = false, Amount medicareTax = 0) {
    Add(kW2, *Main().FieldOf(f1040::L7_WAGES));
    const int n = CountOf(kW2);
    Publish(sys, kW2Summary, n, w2_summary::kOwner, owner);
    Publish(sys, kW2Summary, n, w2_summary::kStatutory, statutory ? 1 : 0);
    Publish(sys, kW2Summary, n, w2_summary::kWages, wages);
    Publish(sys, kW2Summary, n, w2_summary::kSocialSecurityTax, socialSecurityTax);
    Publish(sys, kW2Summary, n, w2_summary::kMedicareTax, medicareTax);
  }
  void Publish1099R(char owner, Amount gross, Amount taxable, int kindSlot) {
    Add(k1099R, *Main().FieldOf(f1040::L17B));
    const int n = CountOf(k1099R);
    Publish(sys, k1099RSummary, n, r1099_summary::kOwner, owner);
    Publish(sys, k1099RSummary, n, r1099_summary::kGross, gross);
    Publish(sys, k1099RSummary, n, r1099_summary::kTaxable, taxable);
    if (kindSlot >= 0) Publish(sys, k1099RSummary, n, kindSlot, 1);
  }
  void ScheduleC(char owner, Amount profit, bool statutory) {
    Add(kScheduleC, f1040::L12);
    const int n = CountOf(kScheduleC);
    Publish(sys, kScheduleCSummary, n, schc_summary::kOwner, owner);
    Publish(sys, kScheduleCSummary, n, schc_summary::kStatutory, statutory ? 1 : 0);
    Publish(sys, kScheduleCSummary, n, schc_summary::kNetProfit, profit);
  }
  void ScheduleSE(char owner, Amount tax) {
    Add(kScheduleSE, f1040::L47);
    const int n = CountOf(kScheduleSE);
    Publish(sys, kScheduleSESummary, n, schse_summary::kOwner, owner);
    Publish(sys, kScheduleSESummary, n, schse_summary::kTax, tax);
  }
  Amount PersonTotal(int slot, int person) { return Total(sys, slot + person); }
};

TEST_F(MainComputationTest, SocialSecurityAndMedicareTaxCountAtMostTheMaximumOfEachW2) {
  Status('2');
  W2('1', 6'000'000, 400'000, false, 200'000);  // over both maxima: $3,571.20 and $1,957.50
  W2('1', 3'000'000, 300'000);
  W2('1', 3'000'000, 300'000);
  W2('2', 3'000'000, 300'000);
  Run();
  EXPECT_EQ(PersonTotal(totals::kSocialSecurityTax, 0), 357'120 + 600'000);
  EXPECT_EQ(PersonTotal(totals::kMedicareTax, 0), 195'750);
  EXPECT_EQ(PersonTotal(totals::kSocialSecurityTax, 1), 300'000);
  EXPECT_EQ(Line(f1040::L7_WAGES), 12'000'000);
  EXPECT_EQ(Line(f1040::L7_SPOUSE_WAGES), 3'000'000);
}

TEST_F(MainComputationTest, Line7AddsItsPartsButNotAStatutoryEmployeesWages) {
  struct Case {
    char status;
    Amount spouseWages, line7;
  };
  for (const Case& c : {Case{'2', 2'000'000, 5'110'000}, Case{'1', 0, 3'110'000}, Case{'3', 0, 3'110'000}}) {
    SCOPED_TRACE(c.status);
    Status(c.status);
    Put(f1040::L7_OTHER, 10'000);
    Run();
    if (CountOf(kW2) == 0) {
      W2('1', 3'000'000);
      W2('2', 2'000'000);
      W2('1', 500'000, 31'000, true);
      Publish1099R('1', 100'000, 100'000, r1099_summary::kDisability);
    }
    Run();
    EXPECT_EQ(Line(f1040::L7_WAGES), 3'000'000);
    EXPECT_EQ(Line(f1040::L7_SPOUSE_WAGES), c.spouseWages);
    EXPECT_EQ(Line(f1040::L7_DISABILITY), 100'000);
    EXPECT_EQ(Line(f1040::L7), c.line7);
    // The statutory W-2 still withheld social security tax.
    EXPECT_EQ(PersonTotal(totals::kSocialSecurityTax, 0), 31'000);
    EXPECT_EQ(Main().Text(f1040::L7_LABEL), "   ");
  }
}

TEST_F(MainComputationTest, FilingStatusRulesNormaliseTheLinesThatDependOnIt) {
  struct Case {
    char status, lived;
    char wantStatus, want6b, wantLived, wantSpouse65;
    Amount want24b;
  };
  for (const Case& c : {
           Case{' ', 'Y', '1', ' ', ' ', ' ', 0},
           Case{'2', 'Y', '2', 'X', ' ', 'X', 150'000},
           Case{'3', 'y', '3', '?', 'Y', '?', 0},
           Case{'3', ' ', '3', '?', 'N', '?', 0},
           Case{'4', 'N', '4', ' ', ' ', ' ', 0},
       }) {
    SCOPED_TRACE(std::string(1, c.status));
    Status(c.status);
    Main().PutChar(f1040::MFS_LIVED_WITH_SPOUSE, c.lived);
    Main().PutChar(f1040::L6B, 'X');
    Main().PutChar(f1040::L33A_SPOUSE_65, 'X');
    Put(f1040::L24B, 150'000);
    Put(f1040::L27_SPOUSE_KEOGH, 70'000);
    Run();
    EXPECT_EQ(Main().Char(f1040::FILING_STATUS), c.wantStatus);
    EXPECT_EQ(Main().Char(f1040::MFS_LIVED_WITH_SPOUSE), c.wantLived);
    // A separate return keeps the spouse's boxes for the exemption and deduction rules to
    // judge ('?').
    if (c.want6b != '?') {
      EXPECT_EQ(Main().Char(f1040::L6B), c.want6b);
    }
    if (c.wantSpouse65 != '?') {
      EXPECT_EQ(Main().Char(f1040::L33A_SPOUSE_65), c.wantSpouse65);
    }
    EXPECT_EQ(Line(f1040::L24B), c.want24b);
    EXPECT_EQ(Line(f1040::L27_SPOUSE_KEOGH), c.status == '2' ? 70'000 : 0);
  }
}

TEST_F(MainComputationTest, ScheduleSEIsAddedOnlyAboveFourHundredDollarsAndNotForAnExemptPerson) {
  struct Case {
    Amount line12;
    bool exempt;
    int copies;
    const char* label;
  };
  // In this order, since the schedule added last stays in the return.
  for (const Case& c : {Case{40'001, true, 0, "Exempt F4361"}, Case{40'000, false, 0, "            "},
                        Case{40'001, false, 1, "            "}}) {
    SCOPED_TRACE(c.line12);
    Put(f1040::L12, c.line12);
    Main().PutChar(f1040::TAXPAYER_SE_EXEMPT, c.exempt ? 'X' : ' ');
    Run();
    EXPECT_EQ(PersonTotal(totals::kNetEarnings, 0), c.line12);
    EXPECT_EQ(CountOf(kScheduleSE), c.copies);
    EXPECT_EQ(Main().Text(f1040::L47_LABEL), c.label);
    // A second run finds the schedule it added.
    Run();
    EXPECT_EQ(CountOf(kScheduleSE), c.copies);
  }
}

TEST_F(MainComputationTest, ScheduleCProfitsGoToTheirOwnerAndStatutoryTotals) {
  Status('2');
  ScheduleC('1', 300'000, false);
  ScheduleC('2', 200'000, true);
  ScheduleC('2', 50'000, false);
  Put(f1040::L12, 1);  // replaced by the schedules' sum
  Run();
  EXPECT_EQ(Line(f1040::L12), 550'000);
  EXPECT_EQ(PersonTotal(totals::kScheduleCProfit, 0), 300'000);
  EXPECT_EQ(PersonTotal(totals::kStatutoryProfit, 1), 200'000);
  // A statutory employee owes no self-employment tax on that profit.
  EXPECT_EQ(PersonTotal(totals::kNetEarnings, 1), 50'000);
  EXPECT_EQ(Line(f1040::SPOUSE_EARNED_INCOME), 250'000);
}

TEST_F(MainComputationTest, Line47SumsTheSchedulesSEAndLine25TakesHalfOfEachPersonsTax) {
  struct Case {
    char status;
    Amount taxpayerHalf, spouseHalf;
  };
  for (const Case& c : {Case{'2', 70'648, 501}, Case{'1', 70'648, 0}}) {
    SCOPED_TRACE(c.status);
    Status(c.status);
    if (CountOf(kScheduleSE) == 0) {
      ScheduleSE('1', 141'296);
      ScheduleSE('2', 1'001);
    }
    Put(f1040::L12, 1'000'000);
    Run();
    EXPECT_EQ(Line(f1040::L47), 142'297);
    EXPECT_EQ(PersonTotal(totals::kHalfSelfEmploymentTax, 0), c.taxpayerHalf);
    EXPECT_EQ(PersonTotal(totals::kHalfSelfEmploymentTax, 1), c.spouseHalf);
    EXPECT_EQ(Line(f1040::L25), c.taxpayerHalf + c.spouseHalf);
    EXPECT_EQ(Line(f1040::EARNED_INCOME), 1'000'000 - c.taxpayerHalf);
  }
}

TEST_F(MainComputationTest, TotalIncomeAndAdjustedGrossIncomeUseOverriddenLinesAsTheyStand) {
  Status('2');
  W2('1', 3'000'000);
  OverrideLine(f1040::L7_SPOUSE_WAGES, 1'000'000);
  for (const auto& [line, value] : {std::pair{f1040::L8A, 10'000}, {f1040::L9, 20'000}, {f1040::L10, 30'000},
                                    {f1040::L11, 40'000}, {f1040::L13, -300'000}, {f1040::L15, 60'000},
                                    {f1040::L18_SCHE, 70'000}, {f1040::L18_SCHE2, 5'000}, {f1040::L20, 80'000},
                                    {f1040::L22, 90'000}, {f1040::L24A, 250'000}, {f1040::L24B, 250'000},
                                    {f1040::L28, 1'000}, {f1040::L29, 2'000}, {f1040::L30_OTHER, 3'000}}) {
    Put(line, value);
  }
  OverrideLine(f1040::L26, 4'000);
  Run();
  EXPECT_EQ(Line(f1040::L7), 4'000'000);
  EXPECT_EQ(Line(f1040::L18), 75'000);
  // No worksheet: each IRA deduction is held to $2,000.
  EXPECT_EQ(Line(f1040::L24A), 200'000);
  EXPECT_EQ(Line(f1040::L24B), 200'000);
  EXPECT_EQ(Line(f1040::L23), 4'000'000 + 10'000 + 20'000 + 30'000 + 40'000 - 300'000 + 60'000 + 75'000 +
                                  80'000 + 90'000);
  EXPECT_EQ(Line(f1040::L30), 400'000 + 4'000 + 1'000 + 2'000 + 3'000);
  EXPECT_EQ(Line(f1040::L31), Line(f1040::L23) - 410'000);
  EXPECT_EQ(Line(f1040::L32), Line(f1040::L31));

  OverrideLine(f1040::L23, 100'000);
  Run();
  EXPECT_EQ(Line(f1040::L23), 100'000);
  EXPECT_EQ(Line(f1040::L31), 100'000 - 410'000);
}

TEST_F(MainComputationTest, PensionLinesComeFromTheFormsAndAForm8606TakesOverItsOwnersIraPart) {
  Status('2');
  Publish1099R('1', 500'000, 500'000, r1099_summary::kIra);
  Publish1099R('2', 300'000, 300'000, r1099_summary::kIra);
  Publish1099R('1', 900'000, 800'000, -1);
  Run();
  EXPECT_EQ(Line(f1040::L16A), 800'000);
  EXPECT_EQ(Line(f1040::L16B), 800'000);
  EXPECT_EQ(Line(f1040::L17A), 900'000);
  EXPECT_EQ(Line(f1040::L17B), 800'000);

  // Nondeductible contributions call for the person's own Form 8606 (on the IRA worksheet).
  Put(f1040::SPOUSE_IRA_NONDEDUCTIBLE, 50'000);
  Run();
  ASSERT_EQ(CountOf(kForm8606), 1);
  EXPECT_EQ(CountOf(kIraWorksheet), 1);
  ASSERT_TRUE(MakeCopyLive(sys, kForm8606, 1));
  EXPECT_EQ(FormLines(sys, kForm8606).Value(forms::f8606::OWNER), '2');
  Publish(sys, kForm8606Summary, 1, f8606_summary::kOwner, '2');
  Publish(sys, kForm8606Summary, 1, f8606_summary::kTaxableDistributions, 200'000);
  Run();
  EXPECT_EQ(CountOf(kForm8606), 1);
  EXPECT_EQ(Line(f1040::L16B), 500'000 + 200'000);
}

TEST_F(MainComputationTest, SocialSecurityBenefitsCallForTheWorksheetAndWithoutThemNothingIsTaxable) {
  Put(f1040::L21B, 50'000);
  Main().PutChar(f1040::L21B_BOX, 'X');
  Run();
  EXPECT_EQ(CountOf(kSocialSecurityWorksheet), 0);
  EXPECT_EQ(Line(f1040::L21B), 0);
  EXPECT_EQ(Main().Char(f1040::L21B_BOX), ' ');

  Put(f1040::L21A, 600'000);
  Run();
  EXPECT_EQ(CountOf(kSocialSecurityWorksheet), 1);
}

TEST_F(MainComputationTest, PremiumsCallForTheHealthInsuranceWorksheet) {
  constexpr std::uint8_t kHealthInsuranceWorksheet = 62;
  Run();
  EXPECT_EQ(CountOf(kHealthInsuranceWorksheet), 0);
  Put(f1040::L26_PREMIUMS, 120'000);
  Run();
  Run();
  EXPECT_EQ(CountOf(kHealthInsuranceWorksheet), 1);
}

TEST_F(MainComputationTest, LumpSumsAndEarlyDistributionsAreKeptByPersonForTheirForms) {
  Status('2');
  // A lump sum a Form 4972 has taken stays off line 17 but counts for the lump-sum figures.
  Publish1099R('2', 2'000'000, 2'000'000, r1099_summary::kLumpSum);
  Publish(sys, k1099RSummary, 1, r1099_summary::kTakenBy4972, 1);
  Publish(sys, k1099RSummary, 1, r1099_summary::kCapitalGain, 500'000);
  Publish(sys, k1099RSummary, 1, r1099_summary::kOrdinary, 1'500'000);
  Publish(sys, k1099RSummary, 1, r1099_summary::kPercent, 100);
  Publish(sys, k1099RSummary, 1, r1099_summary::kWithheld, 400'000);
  Publish1099R('1', 100'000, 100'000, r1099_summary::kEarly);
  Publish(sys, k1099RSummary, 2, r1099_summary::kWithheld, 10'000);
  Run();
  EXPECT_EQ(Line(f1040::L17A), 100'000);
  EXPECT_EQ(Line(f1040::L17B), 100'000);
  EXPECT_EQ(Line(f1040::L17_LUMP_SUM), 2'000'000);
  EXPECT_EQ(PersonTotal(totals::kLumpCapitalGain, 1), 500'000);
  EXPECT_EQ(PersonTotal(totals::kLumpOrdinary, 1), 1'500'000);
  EXPECT_EQ(PersonTotal(totals::kLumpPercent, 1), 100);
  EXPECT_EQ(PersonTotal(totals::kLumpOrdinary, 0), 0);
  EXPECT_EQ(PersonTotal(totals::kEarlyDistribution, 0), 1);
  EXPECT_EQ(PersonTotal(totals::kEarlyDistribution, 1), 0);
  EXPECT_EQ(Total(sys, totals::k1099RWithholding), 410'000);
}

TEST_F(MainComputationTest, UnreportedTipsGoToLine7AndTheOwnersWagesAndTheirTaxToLine50) {
  constexpr std::uint8_t kForm4137 = 22;
  Status('2');
  W2('2', 1'000'000);
  Add(kForm4137, f1040::L50);
  Publish(sys, kForm4137Summary, 1, f4137_summary::kOwner, '2');
  Publish(sys, kForm4137Summary, 1, f4137_summary::kUnreportedTips, 80'000);
  Publish(sys, kForm4137Summary, 1, f4137_summary::kTax, 6'120);
  Run();
  EXPECT_EQ(Line(f1040::L7_TIPS), 80'000);
  EXPECT_EQ(Line(f1040::L7_SPOUSE_WAGES), 1'000'000);
  EXPECT_EQ(Line(f1040::L7), 1'080'000);
  EXPECT_EQ(PersonTotal(totals::kW2Wages, 1), 1'080'000);
  EXPECT_EQ(Line(f1040::SPOUSE_EARNED_INCOME), 1'080'000);
  EXPECT_EQ(Line(f1040::L50), 6'120);
}

TEST_F(MainComputationTest, W2DependentCareBenefitsShowOnLine7UnlessOverridden) {
  W2('1', 1'000'000);
  Publish(sys, kW2Summary, 1, w2_summary::kDependentCare, 250'000);
  Run();
  EXPECT_EQ(Line(f1040::L7_DEPENDENT_CARE), 250'000);
  EXPECT_EQ(Line(f1040::L7), 1'000'000);
  OverrideLine(f1040::L7_DEPENDENT_CARE, 1'000);
  Run();
  EXPECT_EQ(Line(f1040::L7_DEPENDENT_CARE), 1'000);
}

TEST_F(MainComputationTest, TheTableRoutineComputesTheReturnAndLeavesTheEditorWhereItWas) {
  Put(f1040::L8A, 12'300);
  Put(f1040::L20, 45'600);
  const int w2 = Add(kW2, f1040::L7_WAGES);
  Live(w2);
  CalcCopy(sys, 0);
  EXPECT_EQ(Line(f1040::L23), 57'900);
  EXPECT_EQ(sys.screens.CurrentScreenType, kW2);
}

// With the forms' own routines, as the editor runs them: the W-2s entered on their screens,
// and the benefits worksheet the computation adds for line 21a.
TEST_F(MainComputationTest, AJointReturnWithTheFormsOwnRoutines) {
  namespace w2 = forms::w2;
  Status('2');
  for (const auto& [owner, wages] : {std::pair{'1', 3'000'000}, {'2', 1'500'000}}) {
    const int index = Add(kW2, f1040::L7_WAGES);
    Enter(index, w2::OWNER, owner);
    Enter(index, w2::BOX1, wages);
    Enter(index, w2::BOX2, 100'000);
  }
  Put(f1040::L21A, 1'000'000);
  RecalcAll();
  EXPECT_EQ(Line(f1040::L7_WAGES), 3'000'000);
  EXPECT_EQ(Line(f1040::L7_SPOUSE_WAGES), 1'500'000);
  EXPECT_EQ(Line(f1040::L7), 4'500'000);
  EXPECT_EQ(PersonTotal(totals::kSocialSecurityTax, 1), 93'000);  // 6.2% figured on the W-2
  EXPECT_EQ(Total(sys, totals::kW2Withholding), 200'000);
  ASSERT_EQ(CountOf(kSocialSecurityWorksheet), 1);
  EXPECT_GT(Line(f1040::L21B), 0);
  EXPECT_EQ(Line(f1040::L23), 4'500'000 + Line(f1040::L21B));
  EXPECT_EQ(Line(f1040::L31), Line(f1040::L23));
}

// The spouse's business brings the spouse's Schedule SE, and its tax reaches lines 47 and 25:
// $10,000 of profit is $9,235 of net earnings and $1,412.96 of tax.
TEST_F(MainComputationTest, ASpousesBusinessWithTheFormsOwnRoutines) {
  namespace schc = forms::schc;
  Status('2');
  const int business = Add(kScheduleC, f1040::L12);
  Enter(business, schc::OWNER, '2');
  Enter(business, schc::L1, 1'000'000);
  RecalcAll();
  EXPECT_EQ(Line(f1040::L12), 1'000'000);
  EXPECT_EQ(PersonTotal(totals::kNetEarnings, 1), 1'000'000);
  ASSERT_EQ(CountOf(kScheduleSE), 1);
  ASSERT_TRUE(MakeCopyLive(sys, kScheduleSE, 1));
  FormLines se(sys, kScheduleSE);
  EXPECT_EQ(se.Value(forms::schse::OWNER), '2');
  EXPECT_EQ(se.Value(forms::schse::L4), 923'500);
  EXPECT_EQ(Line(f1040::L47), 141'296);
  EXPECT_EQ(Line(f1040::L25), 70'648);
  EXPECT_EQ(PersonTotal(totals::kHalfSelfEmploymentTax, 1), 70'648);
  EXPECT_EQ(Line(f1040::SPOUSE_EARNED_INCOME), 1'000'000 - 70'648);
  RecalcAll();
  EXPECT_EQ(CountOf(kScheduleSE), 1);
}

// A statutory employee's W-2 wages are his Schedule C's receipts, not line 7 wages: the
// schedule, computed after the W-2s, carries them to line 12, and they bear no
// self-employment tax.
TEST_F(MainComputationTest, AStatutoryEmployeeWithTheFormsOwnRoutines) {
  namespace w2 = forms::w2;
  namespace schc = forms::schc;
  const int wages = Add(kW2, f1040::L7_WAGES);
  Enter(wages, w2::BOX1, 2'000'000);
  Enter(wages, w2::STATUTORY_EMPLOYEE, 'X');
  const int business = Add(kScheduleC, f1040::L12);
  Enter(business, schc::STATUTORY_EMPLOYEE, 'X');
  RecalcAll();
  EXPECT_EQ(Text(wages, w2::DESTINATION), "Sched C, line 1  ");
  EXPECT_EQ(Line(f1040::L7), 0);
  EXPECT_EQ(Line(f1040::L12), 2'000'000);
  EXPECT_EQ(PersonTotal(totals::kStatutoryProfit, 0), 2'000'000);
  EXPECT_EQ(CountOf(kScheduleSE), 0);
  EXPECT_EQ(Line(f1040::EARNED_INCOME), 2'000'000);
}

class Form1040AComputationTest : public MainComputationTest {
 protected:
  Form1040AComputationTest() : MainComputationTest(forms::f1040a::kFormType) {}
};

TEST_F(Form1040AComputationTest, TheShortFormRunsTheStepsOfItsOwnLines) {
  Status('1');
  W2('1', 3'000'000);
  Put(f1040::L8A, 10'000);
  Put(f1040::L20, 20'000);  // unemployment, line 12 of this form
  Put(f1040::L24A, 250'000);
  Run();
  namespace f1040a = forms::f1040a;
  FormLines own(sys, f1040a::kFormType);
  EXPECT_EQ(own.Value(f1040a::L7), 3'000'000);
  EXPECT_EQ(own.Value(f1040a::L14), 3'030'000);
  EXPECT_EQ(own.Value(f1040a::L15A), 200'000);
  EXPECT_EQ(own.Value(f1040a::L15C), 200'000);
  EXPECT_EQ(own.Value(f1040a::L16), 2'830'000);
  EXPECT_EQ(CountOf(kScheduleSE), 0);
}

}  // namespace
}  // namespace kelvra::calc
