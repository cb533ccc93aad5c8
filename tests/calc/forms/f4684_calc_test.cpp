#include "calc/forms/f4684_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f4684_fields.h"
#include "forms/f4797_fields.h"
#include "forms/f4797p_fields.h"
#include "forms/schd_fields.h"
#include "forms/scha_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f4684 = forms::f4684;
namespace f1040 = forms::f1040;
namespace f4797 = forms::f4797;

struct Item {
  Amount basis, reimbursed, before, after;
};

struct Casualty {
  const char* what;
  Amount agi;
  Item a, b;
  // Expected.
  Amount losses, floors, gains, scheduleD, incomeFloor, scheduleA;
};

class Form4684CalcTest : public testing::CompiledReturnTest {
 protected:
  void EnterItem(int index, f4684::Field basis, f4684::Field reimbursed, f4684::Field before, f4684::Field after,
                 const Item& item) {
    Enter(index, basis, item.basis);
    Enter(index, reimbursed, item.reimbursed);
    Enter(index, before, item.before);
    Enter(index, after, item.after);
  }
};

class Form4684CaseTest : public Form4684CalcTest, public ::testing::WithParamInterface<Casualty> {};

TEST_P(Form4684CaseTest, LossPerItemTheHundredDollarFloorAndTenPercentOfIncome) {
  const Casualty& c = GetParam();
  Enter(0, f1040::L32, c.agi);
  const int index = Add(f4684::kFormType, f1040::FORM_4684);
  EnterItem(index, f4684::L2_A, f4684::L3_A, f4684::L5_A, f4684::L6_A, c.a);
  EnterItem(index, f4684::L2_B, f4684::L3_B, f4684::L5_B, f4684::L6_B, c.b);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, f4684::L10), c.losses) << c.what;
  EXPECT_EQ(Value(index, f4684::L11), c.floors) << c.what;
  EXPECT_EQ(Value(index, f4684::L13), c.gains) << c.what;
  EXPECT_EQ(Value(index, f4684::L15), c.scheduleD) << c.what;
  EXPECT_EQ(Value(index, f4684::L17), c.incomeFloor) << c.what;
  EXPECT_EQ(Value(index, f4684::L18), c.scheduleA) << c.what;
  EXPECT_EQ(SummaryValue(sys, kForm4684Summary, 1, f4684_summary::kScheduleA), c.scheduleA) << c.what;
  EXPECT_EQ(SummaryValue(sys, kScheduleDInputs, 1, schd_inputs::kForm4684Long), c.scheduleD) << c.what;
}

// Amounts in cents; an AGI of 4,000,000 is $40,000, whose 10% is $4,000.
INSTANTIATE_TEST_SUITE_P(
    Cases, Form4684CaseTest,
    ::testing::Values(
        // Basis 20,000, value down 15,000, insurance 5,000: 10,000 less 100, less 4,000 of income.
        Casualty{"the fall in value is the loss", 4'000'000, {2'000'000, 500'000, 3'000'000, 1'500'000}, {},
                 1'000'000, 10'000, 0, 0, 400'000, 590'000},
        // Basis 8,000 below the fall of 12,000; the second item's loss of 60 is under the floor.
        Casualty{"the basis limits the loss; a small item's floor is its loss", 2'000'000,
                 {800'000, 0, 1'500'000, 300'000}, {50'000, 0, 6'000, 0}, 806'000, 16'000, 0, 0, 200'000,
                 590'000},
        Casualty{"a loss within 10% of income deducts nothing", 10'000'000, {2'000'000, 0, 2'000'000, 1'500'000},
                 {}, 500'000, 10'000, 0, 0, 1'000'000, 0},
        // Insurance of 30,000 on a basis of 20,000: a gain of 10,000, net of the other item's loss.
        Casualty{"a net gain goes to Schedule D", 4'000'000, {2'000'000, 3'000'000, 2'500'000, 0},
                 {500'000, 0, 400'000, 100'000}, 300'000, 10'000, 1'000'000, 710'000, 0, 0}));

TEST_F(Form4684CalcTest, TheRecalculatedReturnCarriesTheLossToScheduleA) {
  Enter(0, f1040::L7_OTHER, 3'000'000);
  const int index = Add(f4684::kFormType, f1040::FORM_4684);
  EnterItem(index, f4684::L2_A, f4684::L3_A, f4684::L5_A, f4684::L6_A, {2'000'000, 0, 2'000'000, 0});
  RecalcAll();
  // 20,000 - 100 - 10% of 30,000.
  ASSERT_EQ(CountOf(forms::scha::kFormType), 1);
  EXPECT_EQ(Value(index, f4684::L18), 1'690'000);
  EXPECT_EQ(Lines(forms::scha::kFormType).Value(forms::scha::L17_FORM4684), 1'690'000);
}


// Section B: one business or income-producing property of Part I.
struct BusinessProperty {
  bool held;
  char use;  // 'T' trade or business, 'I' income-producing
  bool destroyed;
  Amount basis, reimbursed, before, after;
};

struct BusinessCasualty {
  const char* what;
  BusinessProperty a, b;
  // Expected: Part I's loss total, the short-term lines 31 and 32, the long-term lines 38a,
  // 38b and 39.
  Amount losses, line31, line32, line38a, line38b, line39;
};

class Form4684SectionBTest : public Form4684CalcTest, public ::testing::WithParamInterface<BusinessCasualty> {
 protected:
  void EnterProperty(int index, f4684::Field held, f4684::Field use, f4684::Field destroyed, f4684::Field basis,
                     f4684::Field reimbursed, f4684::Field before, f4684::Field after, const BusinessProperty& p) {
    if (p.use == 0) return;
    Enter(index, held, p.held ? 'Y' : 'N');
    Enter(index, use, p.use);
    Enter(index, destroyed, p.destroyed ? 'Y' : 'N');
    Enter(index, basis, p.basis);
    Enter(index, reimbursed, p.reimbursed);
    Enter(index, before, p.before);
    Enter(index, after, p.after);
  }
};

TEST_P(Form4684SectionBTest, EachPropertysGainOrLossNettedByTermAndUse) {
  const BusinessCasualty& c = GetParam();
  Enter(0, f1040::L32, 10'000'000);
  const int index = Add(f4684::kFormType, f1040::FORM_4684);
  EnterProperty(index, f4684::HELD_LONG_A, f4684::USE_A, f4684::DESTROYED_A, f4684::L20_A, f4684::L21_A,
                f4684::L23_A, f4684::L24_A, c.a);
  EnterProperty(index, f4684::HELD_LONG_B, f4684::USE_B, f4684::DESTROYED_B, f4684::L20_B, f4684::L21_B,
                f4684::L23_B, f4684::L24_B, c.b);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, f4684::L28), c.losses) << c.what;
  EXPECT_EQ(Value(index, f4684::L31), c.line31) << c.what;
  EXPECT_EQ(Value(index, f4684::L32), c.line32) << c.what;
  EXPECT_EQ(Value(index, f4684::L38A), c.line38a) << c.what;
  EXPECT_EQ(Value(index, f4684::L38B), c.line38b) << c.what;
  EXPECT_EQ(Value(index, f4684::L39), c.line39) << c.what;
  // Section A is untouched by business property.
  EXPECT_EQ(Value(index, f4684::L18), 0) << c.what;
  EXPECT_EQ(SummaryValue(sys, kForm4684Summary, 1, f4684_summary::kForm4797Ordinary), c.line31 + c.line38a)
      << c.what;
  EXPECT_EQ(SummaryValue(sys, kForm4684Summary, 1, f4684_summary::kForm4797Section1231), c.line39) << c.what;
  EXPECT_EQ(IncomeProducingCasualtyLoss(sys), c.line32 + c.line38b) << c.what;
}

// Amounts in cents.
INSTANTIATE_TEST_SUITE_P(
    Cases, Form4684SectionBTest,
    ::testing::Values(
        // Basis 10,000, value down 8,000, insurance 2,000: a loss of 6,000, no $100 floor.
        BusinessCasualty{"a short-term business loss is ordinary", {false, 'T', false, 1'000'000, 200'000, 900'000,
                                                                    100'000},
                         {}, 600'000, -600'000, 0, 0, 0, 0},
        // Value before 3,000 below the basis of 5,000: destroyed, the whole basis is lost.
        BusinessCasualty{"destroyed property loses its whole basis", {false, 'I', true, 500'000, 100'000, 300'000, 0},
                         {}, 400'000, 0, 400'000, 0, 0, 0},
        // Insurance 15,000 on a basis of 10,000 and a long-term income-property loss of 1,000.
        BusinessCasualty{"a long-term net gain is a section 1231 gain", {true, 'T', false, 1'000'000, 1'500'000, 0, 0},
                         {true, 'I', false, 300'000, 0, 400'000, 300'000}, 100'000, 0, 0, 0, 0, 400'000},
        // Gain 3,000, business loss 6,000, income-property loss 2,000: losses pass the gain.
        BusinessCasualty{"a long-term net loss stays ordinary", {true, 'T', false, 1'000'000, 1'300'000, 0, 0},
                         {true, 'T', false, 800'000, 200'000, 900'000, 100'000}, 600'000, 0, 0, -300'000, 0, 0},
        // The same loss on income-producing property: the gain alone is ordinary, the loss
        // goes to Schedule A.
        BusinessCasualty{"a long-term net loss of income property goes to Schedule A",
                         {true, 'T', false, 1'000'000, 1'300'000, 0, 0},
                         {true, 'I', false, 800'000, 200'000, 900'000, 100'000}, 600'000, 0, 0, 300'000, 600'000, 0},
        BusinessCasualty{"losses equal to the gains leave nothing", {true, 'I', false, 1'000'000, 0, 500'000, 300'000},
                         {true, 'T', false, 800'000, 1'000'000, 0, 0}, 200'000, 0, 0, 0, 0, 0}));

// A rental property's contents held for investment, stolen: the income-producing loss calls for
// Schedule A and stands on line 20 among the miscellaneous deductions.
TEST_F(Form4684CalcTest, IncomeProducingLossesGoToScheduleALine20) {
  Enter(0, f1040::L7_OTHER, 5'000'000);
  const int index = Add(f4684::kFormType, f1040::FORM_4684);
  Enter(index, f4684::HELD_LONG_A, 'Y');
  Enter(index, f4684::USE_A, 'I');
  Enter(index, f4684::DESTROYED_A, 'Y');
  Enter(index, f4684::L20_A, 250'000);
  RecalcAll();
  EXPECT_EQ(Value(index, f4684::L38B), 250'000);
  ASSERT_EQ(CountOf(forms::scha::kFormType), 1);
  const int scheduleA = core::FindCopy(sys, forms::scha::kFormType, 1);
  EXPECT_EQ(Value(scheduleA, forms::scha::L20_CASUALTY), 250'000);
  EXPECT_EQ(Value(scheduleA, forms::scha::L20), 250'000);
}

// A machine of the Form 4797 list lost to a fire: its gain beyond the recaptured depreciation
// goes through Form 4684 line 33 to line 39, Form 4797 line 3 and Schedule D; a short-term
// business loss on Form 4684 is Form 4797 line 14 and Form 1040 line 15.
TEST_F(Form4684CalcTest, BusinessCasualtiesFeedForm4797AndScheduleD) {
  Enter(0, f1040::L7_OTHER, 5'000'000);
  const int form = Add(f4797::kFormType, f1040::FORM_4797);
  const int machine = Add(forms::f4797p::kFormType, f4797::PROPERTIES, form);
  Enter(machine, forms::f4797p::KIND, '1');
  Enter(machine, forms::f4797p::HELD_LONG, 'Y');
  Enter(machine, forms::f4797p::CASUALTY, 'Y');
  Enter(machine, forms::f4797p::L22, 1'200'000);  // insurance 12,000
  Enter(machine, forms::f4797p::L23, 1'000'000);
  Enter(machine, forms::f4797p::L24, 600'000);    // 6,000 recaptured, 8,000 gain
  RecalcAll();
  ASSERT_EQ(CountOf(f4684::kFormType), 1);
  const int casualty = core::FindCopy(sys, f4684::kFormType, 1);
  Enter(casualty, f4684::HELD_LONG_A, 'N');
  Enter(casualty, f4684::USE_A, 'T');
  Enter(casualty, f4684::L20_A, 300'000);
  Enter(casualty, f4684::L23_A, 400'000);
  Enter(casualty, f4684::L24_A, 0);  // a short-term loss of 3,000
  RecalcAll();
  EXPECT_EQ(Value(casualty, f4684::L33), 200'000);
  EXPECT_EQ(Value(casualty, f4684::L39), 200'000);
  EXPECT_EQ(Value(casualty, f4684::L31), -300'000);
  EXPECT_EQ(Value(form, f4797::L3), 200'000);
  EXPECT_EQ(Value(form, f4797::L6), 0);
  EXPECT_EQ(Value(form, f4797::L9), 200'000);
  EXPECT_EQ(Value(form, f4797::L14), -300'000);
  // 6,000 recaptured less the 3,000 loss.
  EXPECT_EQ(Value(0, f1040::L15), 300'000);
  ASSERT_EQ(CountOf(forms::schd::kFormType), 1);
  EXPECT_EQ(SummaryValue(sys, kScheduleDInputs, 1, schd_inputs::kForm4797Gain), 200'000);
}

}  // namespace
}  // namespace kelvra::calc
