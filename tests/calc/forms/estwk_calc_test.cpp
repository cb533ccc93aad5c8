#include "calc/forms/estwk_calc.h"

#include <gtest/gtest.h>

#include "calc/main_lines.h"
#include "calc/tax/estimate_1994.h"
#include "forms/estwk_fields.h"
#include "forms/f1040_fields.h"
#include "forms/f1040a_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace estwk = forms::estwk;

TEST(Estimate1994Test, StandardDeductionByStatusAndBoxes) {
  struct Case {
    char status;
    std::int32_t boxes;
    Amount deduction;
  };
  for (const Case& c : {Case{'1', 0, 380'000}, Case{'1', 2, 570'000}, Case{'2', 0, 635'000}, Case{'5', 1, 710'000},
                        Case{'3', 1, 392'500}, Case{'4', 1, 655'000}, Case{'2', 4, 935'000}}) {
    EXPECT_EQ(StandardDeduction1994(c.status, c.boxes), c.deduction) << c.status << c.boxes;
  }
}

// 92.35% of the profit; 12.4% of it up to the 1994 base of $60,600 and 2.9% of all of it.
TEST(Estimate1994Test, SelfEmploymentTaxAcrossTheMinimumAndTheBase) {
  struct Case {
    Amount profit, tax;
  };
  for (const Case& c : {Case{-500'000, 0}, Case{43'300, 0},  // $399.88 of net earnings
                        Case{43'314, 6'120},                  // $400.00: 15.3%
                        Case{1'000'000, 141'296}, Case{6'562'000, 927'180},  // $60,600.07: at the base
                        Case{10'000'000, 1'019'255}}) {
    EXPECT_EQ(SelfEmploymentTax1994(c.profit, 'N'), c.tax) << c.profit;
  }
}

TEST(Estimate1994Test, TheRequiredPaymentOfThe1993TaxAndOfTheEstimate) {
  EXPECT_EQ(CurrentYearRequirement(100'000, false, 'N'), 90'000);
  EXPECT_EQ(CurrentYearRequirement(100'000, true, 'N'), 66'667);
  struct Case {
    Amount priorIncome;
    char status;
    bool farmer;
    Amount required;
  };
  for (const Case& c : {Case{15'000'000, '1', false, 1'000'000}, Case{15'000'001, '1', false, 1'100'000},
                        Case{15'000'001, '1', true, 1'000'000}, Case{7'500'000, '3', false, 1'000'000},
                        Case{7'500'001, '3', false, 1'100'000}, Case{7'500'001, '2', false, 1'000'000}}) {
    EXPECT_EQ(PriorYearRequirement(1'000'000, c.priorIncome, c.status, c.farmer, 'N'), c.required)
        << c.priorIncome << c.status << c.farmer;
  }
}

TEST(Estimate1994Test, TheOverpaymentIsAppliedToTheFirstInstallmentsInTurn) {
  const Installments none = FigureInstallments(400'000, 0, 'N');
  EXPECT_EQ(none.each, 100'000);
  EXPECT_EQ(none.payment[3], 100'000);
  const Installments some = FigureInstallments(400'000, 150'000, 'N');
  EXPECT_EQ(some.payment[0], 0);
  EXPECT_EQ(some.payment[1], 50'000);
  EXPECT_EQ(some.payment[2], 100'000);
  EXPECT_EQ(some.payment[3], 100'000);
  EXPECT_EQ(FigureInstallments(-1, 0, 'N').each, 0);
}

// A single filer's 1993 return, whose figures the worksheet carries into 1994.
class EstimatedTaxWorksheetTest : public testing::CompiledReturnTest {
 protected:
  void Return(Amount wages, Amount withheld) {
    MainLines(sys).PutChar(f1040::FILING_STATUS, '1');
    MainLines(sys).PutChar(f1040::L6A, 'X');
    const int w2 = Add(forms::w2::kFormType, f1040::L7_WAGES);
    Enter(w2, forms::w2::BOX1, wages);
    Enter(w2, forms::w2::BOX2, withheld);
    worksheet = Add(estwk::kFormType, f1040::ESTIMATED_TAX);
  }
  Amount Payment(int k) { return Value(worksheet, static_cast<std::uint8_t>(estwk::PAYMENT_1 + k)); }

  int worksheet = 0;
};

// $60,000 of wages: 1994 taxable income $53,750 and a tax of $12,092.50; 90% of it is less
// than the 1993 tax of $12,254, and $9,000 is withheld: four payments of $470.81.
TEST_F(EstimatedTaxWorksheetTest, The1993FiguresCarriedIntoThe1994TaxAndItsInstallments) {
  Return(6'000'000, 900'000);
  RecalcAll();
  EXPECT_EQ(Value(worksheet, estwk::L1), 6'000'000);
  EXPECT_EQ(Value(worksheet, estwk::L2B), 380'000);
  EXPECT_EQ(Value(worksheet, estwk::EXEMPTIONS), 1);
  EXPECT_EQ(Value(worksheet, estwk::L4), 245'000);
  EXPECT_EQ(Value(worksheet, estwk::L5), 5'375'000);
  EXPECT_EQ(Value(worksheet, estwk::L6), 1'209'250);
  EXPECT_EQ(Value(worksheet, estwk::L13C), 1'209'250);
  EXPECT_EQ(Value(worksheet, estwk::L14A), 1'088'325);
  EXPECT_EQ(Value(worksheet, estwk::L14B), 1'225'400);
  EXPECT_EQ(Value(worksheet, estwk::L14C), 1'088'325);
  EXPECT_EQ(Value(worksheet, estwk::L15), 900'000);
  EXPECT_EQ(Value(worksheet, estwk::L16), 188'325);
  EXPECT_EQ(Value(worksheet, estwk::L17), 47'081);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Payment(k), 47'081) << k;

  // The preparer's estimate replaces the carried income.
  Override(worksheet, estwk::L1, 8'000'000);
  RecalcAll();
  EXPECT_EQ(Value(worksheet, estwk::L5), 7'375'000);
  EXPECT_EQ(Value(worksheet, estwk::L6), 1'825'200);  // $12,470.50 and 31% of the $18,650 above $55,100
}

// A taxpayer born in 1929 is 64 at the end of 1993 and 65 at the end of 1994: the 1994
// standard deduction has his box; a blind spouse's box on the joint return stands as in 1993.
TEST_F(EstimatedTaxWorksheetTest, TheAgeBoxesOf1994FollowTheBirthDates) {
  struct Case {
    char status;
    const char* born;
    bool spouseBlind;
    Amount deduction;
  };
  for (const Case& c : {Case{'1', "06-15-29", false, 475'000}, Case{'1', "01-02-30", false, 380'000},
                        Case{'1', "01-01-30", false, 475'000}, Case{'2', "06-15-29", true, 785'000},
                        Case{'1', "        ", false, 380'000}}) {
    MainLines m(sys);
    m.PutChar(f1040::FILING_STATUS, c.status);
    m.PutText(f1040::TAXPAYER_BIRTH_DATE, c.born);
    m.PutChar(f1040::L33A_SPOUSE_BLIND, c.spouseBlind ? 'X' : ' ');
    if (worksheet == 0) worksheet = Add(estwk::kFormType, f1040::ESTIMATED_TAX);
    RecalcAll();
    EXPECT_EQ(Value(worksheet, estwk::L2B), c.deduction) << c.status << c.born;
  }
}

// $15,000 of wages: 90% of the 1994 tax of $1,312.50 is $1,181.25. With $900 withheld the tax
// less the withholding is under $500, so nothing is due; with $700 withheld it is not.
TEST_F(EstimatedTaxWorksheetTest, NoPaymentsWhenTheTaxLessWithholdingIsUnder500) {
  Return(1'500'000, 90'000);
  RecalcAll();
  EXPECT_EQ(Value(worksheet, estwk::L16), 28'125);
  EXPECT_EQ(Value(worksheet, estwk::L17), 0);
  EXPECT_EQ(Payment(0), 0);
  Override(worksheet, estwk::L15, 70'000);
  RecalcAll();
  EXPECT_EQ(Value(worksheet, estwk::L16), 48'125);
  EXPECT_EQ(Value(worksheet, estwk::L17), 12'031);
  EXPECT_EQ(Payment(3), 12'031);
}

// Form 1040A keeps its adjusted gross income on line 16; the worksheet carries it the same.
class EstimatedTaxOnForm1040ATest : public testing::CompiledReturnTest {
 protected:
  EstimatedTaxOnForm1040ATest() : CompiledReturnTest(forms::f1040a::kFormType) {}
};

TEST_F(EstimatedTaxOnForm1040ATest, TheShortFormsIncomeAndTaxAreCarried) {
  MainLines(sys).PutChar(f1040::FILING_STATUS, '1');
  MainLines(sys).PutChar(f1040::L6A, 'X');
  const int w2 = Add(forms::w2::kFormType, forms::f1040a::L7_WAGES);
  Enter(w2, forms::w2::BOX1, 6'000'000);
  const int worksheet = Add(estwk::kFormType, forms::f1040a::ESTIMATED_TAX);
  RecalcAll();
  EXPECT_EQ(Value(worksheet, estwk::L1), 6'000'000);
  EXPECT_EQ(Value(worksheet, estwk::L6), 1'209'250);
  EXPECT_EQ(Value(worksheet, estwk::L14B), 1'225'400);
}

}  // namespace
}  // namespace kelvra::calc
