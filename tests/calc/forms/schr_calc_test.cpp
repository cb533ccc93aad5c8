#include "calc/forms/schr_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f1040a_fields.h"
#include "forms/sch3_fields.h"
#include "forms/schr_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace f1040a = forms::f1040a;
namespace schr = forms::schr;
namespace sch3 = forms::sch3;

class ScheduleRTest : public testing::CompiledReturnTest {
 protected:
  int AddSchedule() { return Add(schr::kFormType, f1040::L42); }

  // A return whose credit is limited only by the figures given: a tax well above it.
  void EnterMain(char status, Amount agi, Amount tax = 1'000'000, Amount careCredit = 0) {
    Enter(0, f1040::FILING_STATUS, status);
    Enter(0, f1040::L32, agi);
    Enter(0, f1040::L40, tax);
    Enter(0, f1040::L41, careCredit);
  }
};

TEST_F(ScheduleRTest, TheBoxSetsTheInitialAmountTheDisabilityLimitAndTheIncomeBase) {
  struct Case {
    char status, box;
    Amount disability, agi;
    Amount line10, line11, line12, line15, credit;
  };
  const int index = AddSchedule();
  for (const Case& c : {
           // 65 or older: the initial amount less half the income above the base, at 15%.
           Case{'1', '1', 0, 800'000, 500'000, 0, 500'000, 750'000, 71'250},
           Case{'2', '3', 0, 1'200'000, 750'000, 0, 750'000, 1'000'000, 97'500},
           Case{'2', '7', 0, 1'000'000, 500'000, 0, 500'000, 1'000'000, 75'000},
           Case{'3', '8', 0, 600'000, 375'000, 0, 375'000, 500'000, 48'750},
           // Disabled under 65: the taxable disability income limits the initial amount.
           Case{'1', '2', 300'000, 700'000, 500'000, 300'000, 300'000, 750'000, 45'000},
           Case{'1', '2', 900'000, 700'000, 500'000, 900'000, 500'000, 750'000, 75'000},
           Case{'2', '4', 200'000, 900'000, 500'000, 200'000, 200'000, 1'000'000, 30'000},
           Case{'2', '5', 900'000, 900'000, 750'000, 900'000, 750'000, 1'000'000, 112'500},
           // Box 6 adds $5,000 for the spouse who is 65 or older.
           Case{'2', '6', 100'000, 1'000'000, 750'000, 600'000, 600'000, 1'000'000, 90'000},
           Case{'3', '9', 200'000, 500'000, 375'000, 200'000, 200'000, 500'000, 30'000},
           // No box, no credit, whatever the disability income.
           Case{'1', ' ', 300'000, 500'000, 0, 0, 0, 0, 0},
       }) {
    EnterMain(c.status, c.agi);
    Enter(index, schr::QUALIFYING_BOX, c.box);
    SetTotal(sys, totals::kDisabilityPensions, c.disability);
    ComputeCopyAt(sys, index);
    const std::string box(1, c.box);
    EXPECT_EQ(Value(index, schr::L10), c.line10) << box;
    EXPECT_EQ(Value(index, schr::L11), c.line11) << box;
    EXPECT_EQ(Value(index, schr::L12), c.line12) << box;
    EXPECT_EQ(Value(index, schr::L15), c.line15) << box;
    EXPECT_EQ(Value(index, schr::L24), c.credit) << box;
    EXPECT_EQ(Value(0, f1040::L42), c.credit) << box;
  }
}

TEST_F(ScheduleRTest, NontaxableBenefitsAndHalfTheIncomeOverTheBaseReduceTheAmount) {
  struct Case {
    Amount benefits, taxableBenefits, otherNontaxable, agi;
    Amount line13c, line17, line19, credit;
  };
  const int index = AddSchedule();
  Enter(index, schr::QUALIFYING_BOX, '1');
  for (const Case& c : {
           Case{0, 0, 0, 750'000, 0, 0, 500'000, 75'000},               // at the base: nothing off
           Case{300'000, 100'000, 50'000, 750'000, 250'000, 0, 250'000, 37'500},
           Case{0, 0, 0, 1'740'000, 0, 495'000, 5'000, 750},            // $50 left: $7.50
           Case{0, 0, 0, 1'750'000, 0, 500'000, 0, 0},                  // half the excess takes it all
           Case{0, 0, 0, 2'500'000, 0, 875'000, 0, 0},                  // never below 0
           Case{600'000, 0, 0, 500'000, 600'000, 0, 0, 0},              // benefits above the amount
       }) {
    EnterMain('1', c.agi);
    Enter(0, f1040::L21A, c.benefits);
    Enter(0, f1040::L21B, c.taxableBenefits);
    Enter(index, schr::L13B, c.otherNontaxable);
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Value(index, schr::L13A), c.benefits - c.taxableBenefits) << c.agi;
    EXPECT_EQ(Value(index, schr::L13C), c.line13c) << c.agi;
    EXPECT_EQ(Value(index, schr::L17), c.line17) << c.agi;
    EXPECT_EQ(Value(index, schr::L19), c.line19) << c.agi;
    EXPECT_EQ(Value(index, schr::L24), c.credit) << c.agi;
  }
}

TEST_F(ScheduleRTest, TheCreditIsLimitedByTheTaxLessTheChildCareCreditAndTheMinimumTax) {
  struct Case {
    Amount tax, careCredit, minimumTax;
    Amount line23, credit;
    const char* label;
  };
  const int index = AddSchedule();
  Enter(index, schr::QUALIFYING_BOX, '1');  // a credit of $750 before the limit
  for (const Case& c : {
           Case{200'000, 0, 0, 200'000, 75'000, ""},
           Case{100'000, 50'000, 0, 50'000, 50'000, ""},
           Case{40'000, 50'000, 0, 0, 0, ""},
           Case{200'000, 0, 150'000, 200'000, 50'000, kMinimumTaxLabel},
           Case{200'000, 0, 300'000, 200'000, 0, kMinimumTaxLabel},
           Case{200'000, 0, 50'000, 200'000, 75'000, ""},  // the minimum tax leaves room
       }) {
    EnterMain('1', 0, c.tax, c.careCredit);
    SetTotal(sys, totals::kTentativeMinimumTax, c.minimumTax);
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Value(index, schr::L20), 75'000);
    EXPECT_EQ(Value(index, schr::L23), c.line23) << c.tax << " " << c.careCredit;
    EXPECT_EQ(Value(index, schr::L24), c.credit) << c.tax << " " << c.minimumTax;
    EXPECT_EQ(Value(0, f1040::L42), c.credit);
    EXPECT_EQ(Text(0, f1040::L42_LABEL).find(c.label), 0u) << c.minimumTax;
    if (c.label[0] == '\0') {
      EXPECT_EQ(Text(0, f1040::L42_LABEL).find_first_not_of(' '), std::string::npos);
    }
  }
}

TEST_F(ScheduleRTest, TheBirthDatesPresetTheBoxTheyTellUnlessOneIsChosen) {
  struct Case {
    char status;
    const char* yours;
    const char* spouses;
    char livedWithSpouse;
    char box;  // 0: left blank
  };
  const int index = AddSchedule();
  for (const Case& c : {
           Case{'1', "03-15-28", "", ' ', '1'},         // 93 - 28 = 65
           Case{'1', "03-15-29", "", ' ', 0},           // 64: disabled or not, who knows
           Case{'4', "01-01-20", "", ' ', '1'},
           Case{'2', "03-15-25", "12-31-28", ' ', '3'},
           Case{'2', "03-15-25", "12-31-30", ' ', 0},   // box 6 or 7
           Case{'2', "03-15-25", "", ' ', 0},           // the spouse's age unknown
           Case{'3', "03-15-25", "", 'N', '8'},
           Case{'3', "03-15-25", "", 'Y', 0},           // lived with the spouse: no box
           Case{'1', "", "", ' ', 0},
       }) {
    Enter(index, schr::QUALIFYING_BOX, 0);
    Enter(0, f1040::FILING_STATUS, c.status);
    Enter(0, f1040::MFS_LIVED_WITH_SPOUSE, c.livedWithSpouse);
    EnterText(0, f1040::TAXPAYER_BIRTH_DATE, c.yours);
    EnterText(0, f1040::SPOUSE_BIRTH_DATE, c.spouses);
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Value(index, schr::QUALIFYING_BOX), c.box) << c.status << " " << c.yours << " " << c.spouses;
    EXPECT_EQ(Value(index, schr::L10), ElderlyInitialAmount(c.box));
  }
  // The preparer's box stands, even where the ages tell another one.
  Enter(0, f1040::FILING_STATUS, '1');
  EnterText(0, f1040::TAXPAYER_BIRTH_DATE, "03-15-20");
  Enter(index, schr::QUALIFYING_BOX, '2');
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, schr::QUALIFYING_BOX), '2');
}

TEST_F(ScheduleRTest, TheMainComputationPresetsTheBoxAndSubtractsTheCredit) {
  Enter(0, f1040::FILING_STATUS, '1');
  EnterText(0, f1040::TAXPAYER_BIRTH_DATE, "07-04-20");
  Enter(0, f1040::L8A, 1'000'000);
  const int index = AddSchedule();
  RecalcAll();
  EXPECT_EQ(Value(index, schr::QUALIFYING_BOX), '1');
  EXPECT_EQ(Value(index, schr::L14), 1'000'000);
  EXPECT_EQ(Value(index, schr::L20), 56'250);  // 15% of 5,000 - 1,250
  const Amount tax = Value(0, f1040::L40);
  ASSERT_GT(tax, 56'250);
  EXPECT_EQ(Value(index, schr::L21), tax);
  EXPECT_EQ(Value(0, f1040::L42), 56'250);
  EXPECT_EQ(Value(0, f1040::L45), 56'250);
  EXPECT_EQ(Value(0, f1040::L46), tax - 56'250);
}

class Schedule3Test : public testing::CompiledReturnTest {
 protected:
  Schedule3Test() : CompiledReturnTest(f1040a::kFormType) {}
};

TEST_F(Schedule3Test, FiguresTheCreditFromTheLinesOfForm1040A) {
  const int index = Add(sch3::kFormType, f1040a::L23B);
  Enter(0, f1040a::FILING_STATUS, '2');
  Enter(0, f1040a::L16, 1'200'000);
  Enter(0, f1040a::L13A, 200'000);
  Enter(0, f1040a::L22, 60'000);
  Enter(0, f1040a::L23A, 10'000);
  Enter(index, sch3::QUALIFYING_BOX, '3');
  SetTotal(sys, totals::kTentativeMinimumTax, 60'000);  // Form 1040A takes no minimum tax
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, sch3::L13A), 200'000);
  EXPECT_EQ(Value(index, sch3::L14), 1'200'000);
  EXPECT_EQ(Value(index, sch3::L19), 450'000);   // 7,500 - (2,000 + 1,000)
  EXPECT_EQ(Value(index, sch3::L20), 67'500);
  EXPECT_EQ(Value(index, sch3::L23), 50'000);
  EXPECT_EQ(Value(index, sch3::L24), 50'000);
  EXPECT_EQ(Value(0, f1040a::L23B), 50'000);
}

}  // namespace
}  // namespace kelvra::calc
