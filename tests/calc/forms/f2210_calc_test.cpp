#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calc/day_number.h"
#include "calc/forms/f2210_calc.h"
#include "calc/forms/underpayment_penalty.h"
#include "forms/f1040_fields.h"
#include "forms/f1040a_fields.h"
#include "forms/f2210_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace f2210 = forms::f2210;

std::int32_t Day(const char* date) { return DayNumber(date); }

// The interest itself: 7% a year by the day, truncated to cents.
TEST(UnderpaymentPenaltyTest, InterestOnAnAmountForSomeDays) {
  struct Case {
    Amount amount;
    std::int32_t days;
    Amount penalty;
  } const cases[] = {
      {100'000, 30, 575},     // 1,000 x 30 x .07 / 365 = 5.753
      {100'000, 365, 6'999},  // a year, a hair under 7% by the single-precision day factor
      {100'000, 0, 0},
      {-100'000, 30, 0},
      {1, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PenaltyOn(c.amount, c.days), c.penalty) << c.amount << " for " << c.days;
}

// The filing date ends an underpayment no payment covers, but never after 04/15/94.
TEST(UnderpaymentPenaltyTest, TheFilingDateEndsThePenaltyOnlyBefore041594) {
  EXPECT_EQ(ChargedUntilDay(0), Day("04/15/94"));
  EXPECT_EQ(ChargedUntilDay(Day("03/01/94")), Day("03/01/94"));
  EXPECT_EQ(ChargedUntilDay(Day("04/15/94")), Day("04/15/94"));
  EXPECT_EQ(ChargedUntilDay(Day("10/17/94")), Day("04/15/94"));
}

// The regular method over four equal installments of $1,000.
TEST(UnderpaymentPenaltyTest, EachUnderpaymentRunsUntilThePaymentThatCoversIt) {
  const std::array<Amount, 4> required = {100'000, 100'000, 100'000, 100'000};
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, Amount>> payments;
    std::int32_t chargedUntil;
    Amount penalty;
    std::array<Amount, 4> underpayments;
  } const cases[] = {
      {"all on time", {{"04/15/93", 100'000}, {"06/15/93", 100'000}, {"09/15/93", 100'000}, {"01/15/94", 100'000}},
       Day("04/15/94"), 0, {0, 0, 0, 0}},
      {"the second paid 30 days late",
       {{"04/15/93", 100'000}, {"07/15/93", 100'000}, {"09/15/93", 100'000}, {"01/15/94", 100'000}},
       Day("04/15/94"), 575, {0, 100'000, 0, 0}},
      // The late payment pays the older underpayment first, so the second is charged longer.
      {"nothing until the second due date",
       {{"06/15/93", 200'000}, {"09/15/93", 100'000}, {"01/15/94", 100'000}},
       Day("04/15/94"), PenaltyOn(100'000, 61), {100'000, 0, 0, 0}},
      {"nothing paid: each runs to 04/15/94, split at the rate periods",
       {},
       Day("04/15/94"),
       PenaltyOn(100'000, 168) + PenaltyOn(100'000, 92) + PenaltyOn(100'000, 105) + PenaltyOn(100'000, 107) +
           PenaltyOn(100'000, 92) + PenaltyOn(100'000, 105) + PenaltyOn(100'000, 15) + PenaltyOn(100'000, 92) +
           PenaltyOn(100'000, 105) + PenaltyOn(100'000, 90),
       {100'000, 100'000, 100'000, 100'000}},
      {"the last one unpaid, the return filed 03/01/94",
       {{"04/15/93", 100'000}, {"06/15/93", 100'000}, {"09/15/93", 100'000}}, Day("03/01/94"),
       PenaltyOn(100'000, 45), {0, 0, 0, 100'000}},
      {"an early overpayment carries to the next installments",
       {{"04/15/93", 300'000}, {"01/15/94", 100'000}}, Day("04/15/94"), 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<DatedPayment> payments;
    for (const auto& [date, amount] : c.payments) payments.push_back({Day(date), amount});
    const RegularMethod r = ComputeRegularMethod(required, payments, c.chargedUntil);
    EXPECT_EQ(r.penalty, c.penalty);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(r.columns[k].underpayment, c.underpayments[k]) << "column " << k;
  }
}

// The lines of Section A follow the printed form: the late payment of the second column is
// counted in the third, where it first pays the old underpayment.
TEST(UnderpaymentPenaltyTest, SectionALinesOfALatePayment) {
  const RegularMethod r = ComputeRegularMethod(
      {100'000, 100'000, 100'000, 100'000},
      {{Day("04/15/93"), 100'000}, {Day("07/15/93"), 100'000}, {Day("09/15/93"), 50'000}}, Day("04/15/94"));
  const InstallmentColumn& b = r.columns[1];
  EXPECT_EQ(b.paid, 0);
  EXPECT_EQ(b.underpayment, 100'000);
  EXPECT_EQ(b.days[0], 30);
  EXPECT_EQ(b.penalty[0], 575);
  const InstallmentColumn& c = r.columns[2];
  EXPECT_EQ(c.paid, 150'000);
  EXPECT_EQ(c.previousDue, 100'000);
  EXPECT_EQ(c.applied, 50'000);
  EXPECT_EQ(c.underpayment, 50'000);
  const InstallmentColumn& d = r.columns[3];
  EXPECT_EQ(d.previousDue, 50'000);
  EXPECT_EQ(d.applied, 0);
  EXPECT_EQ(d.stillDue, 50'000);
  EXPECT_EQ(d.underpayment, 100'000);
}

TEST(UnderpaymentPenaltyTest, ShortMethod) {
  struct Case {
    Amount underpayment;
    std::int32_t paid;
    ShortMethod expected;
  } const cases[] = {
      {100'000, Day("04/15/94"), {4'655, 0, 4'655}},
      {100'000, Day("03/16/94"), {4'655, 570, 4'085}},  // 30 days early: 1,000 x 30 x .00019
      {100'000, Day("05/01/94"), {4'655, 0, 4'655}},
      {0, Day("04/15/94"), {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const ShortMethod s = ComputeShortMethod(c.underpayment, c.paid);
    EXPECT_EQ(s.factor, c.expected.factor);
    EXPECT_EQ(s.paidEarly, c.expected.paidEarly);
    EXPECT_EQ(s.penalty, c.expected.penalty);
  }
}

class Form2210Test : public testing::CompiledReturnTest {
 protected:
  // A single filer whose tax after credits is $5,000 and who paid four estimates of $1,000
  // against a 1992 tax of $4,000: a required installment of $1,000.
  Form2210Test() {
    Enter(0, f1040::FILING_STATUS, '1');
    Enter(0, f1040::L46, 500'000);
    for (f1040::Field p : {f1040::L55_PAYMENT_1, f1040::L55_PAYMENT_2, f1040::L55_PAYMENT_3, f1040::L55_PAYMENT_4})
      Enter(0, p, 100'000);
    Enter(0, f1040::L55, 400'000);
    form = Add(f2210::kFormType, f1040::L65);
    Enter(form, f2210::L11, 400'000);
  }
  Amount Compute() {
    Live(form);
    CalcForm2210(sys, 1);
    return Value(form, f2210::PENALTY);
  }
  int form = 0;
};

TEST_F(Form2210Test, OneLateInstallment) {
  EnterText(form, f2210::PAYMENT_DATE_2, "07/15/93");
  EXPECT_EQ(Compute(), 575);
  EXPECT_EQ(Value(form, f2210::L8), 450'000);
  EXPECT_EQ(Value(form, f2210::L12), 400'000);
  EXPECT_EQ(Value(form, f2210::L21_B), 100'000);
  EXPECT_EQ(Value(form, f2210::L28_B), 100'000);
  EXPECT_EQ(Value(form, f2210::L30_B), 30);
  EXPECT_EQ(Value(form, f2210::L31_B), 575);
  EXPECT_EQ(Value(form, f2210::L36), 575);
}

TEST_F(Form2210Test, TheFilingDate) {
  struct Case {
    const char* filed;
    const char* stands;
    Amount penalty;
  } const cases[] = {
      {"        ", "04/15/94", PenaltyOn(100'000, 90)},  // blank: 04/15/94
      {"03/01/94", "03/01/94", PenaltyOn(100'000, 45)},
      {"08/15/94", "08/15/94", PenaltyOn(100'000, 90)},  // filed late: still to 04/15/94
  };
  Enter(0, f1040::L55_PAYMENT_4, 0);  // the last installment is never paid
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filed);
    EnterText(form, f2210::FILING_DATE, c.filed);
    EXPECT_EQ(Compute(), c.penalty);
    EXPECT_EQ(Text(form, f2210::FILING_DATE), c.stands);
  }
}

TEST_F(Form2210Test, NoPenaltyOrAWaivedOne) {
  EnterText(form, f2210::PAYMENT_DATE_2, "07/15/93");
  struct Case {
    const char* name;
    Amount withheld, waiverBox, waived, penalty;
  } const cases[] = {
      {"a waiver of part", 0, 'X', 200, 375},
      {"a waiver of all", 0, 'X', 0, 0},
      {"a waived amount without the box waives nothing", 0, 0, 200, 575},
      {"less than $500 after withholding", 460'100, 0, 0, 0},
      {"withholding above the required annual payment", 400'000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(0, f1040::L54, c.withheld);
    Enter(form, f2210::WAIVER_BOX, c.waiverBox);
    Enter(form, f2210::WAIVER, c.waived);
    EXPECT_EQ(Compute(), c.penalty);
  }
}

TEST_F(Form2210Test, ThePriorYearTaxCountsOnlyWhenItMayBeUsed) {
  EXPECT_EQ((Compute(), Value(form, f2210::L12)), 400'000);
  Enter(form, f2210::PRIOR_TAX_BARRED, 'X');
  EXPECT_EQ((Compute(), Value(form, f2210::L12)), 450'000);
  Enter(form, f2210::PRIOR_TAX_BARRED, 0);
  Enter(form, f2210::L11, 0);  // not entered
  EXPECT_EQ((Compute(), Value(form, f2210::L12)), 450'000);
}

TEST_F(Form2210Test, ShortMethodUnderpaymentPaidWithTheReturn) {
  for (f1040::Field p : {f1040::L55_PAYMENT_1, f1040::L55_PAYMENT_2, f1040::L55_PAYMENT_3, f1040::L55_PAYMENT_4})
    Enter(0, p, 75'000);
  Enter(0, f1040::L55, 300'000);
  Enter(form, f2210::SHORT_METHOD, 'X');
  EnterText(form, f2210::FILING_DATE, "03/16/94");
  EXPECT_EQ(Compute(), 4'085);
  EXPECT_EQ(Value(form, f2210::L17), 100'000);
  EXPECT_EQ(Value(form, f2210::L18), 4'655);
  EXPECT_EQ(Value(form, f2210::L19), 570);
}

// Income earned late in the year: the annualized installments are small at first, so the
// payments made in January owe less than with equal quarters.
TEST_F(Form2210Test, AnnualizedIncomeInstallments) {
  for (f1040::Field p : {f1040::L55_PAYMENT_1, f1040::L55_PAYMENT_2, f1040::L55_PAYMENT_3})
    Enter(0, p, 0);
  Enter(0, f1040::L55_PAYMENT_4, 400'000);
  Enter(0, f1040::L34_STANDARD, 370'000);
  Enter(0, f1040::L36, 235'000);
  const Amount equalQuarters = Compute();
  EXPECT_GT(equalQuarters, 0);
  // Adjusted gross income to the end of each period: nothing until August.
  const std::array<std::uint8_t, 4> agi = {f2210::ANN_L1_A, f2210::ANN_L1_B, f2210::ANN_L1_C, f2210::ANN_L1_D};
  const std::array<Amount, 4> earned = {0, 0, 1'000'000, 3'000'000};
  for (std::size_t k = 0; k < 4; ++k) Enter(form, agi[k], earned[k]);
  Enter(form, f2210::ANNUALIZED_BOX, 'X');
  const Amount annualized = Compute();
  // The third period: $10,000 x 1.5 less the standard deduction and the exemption.
  EXPECT_EQ(Value(form, f2210::ANN_L3_C), 1'500'000);
  EXPECT_EQ(Value(form, f2210::ANN_L11_C), 1'500'000 - 370'000 - 235'000);
  EXPECT_EQ(Value(form, f2210::L21_A), 0);
  EXPECT_EQ(Value(form, f2210::L21_B), 0);
  EXPECT_EQ(Value(form, f2210::L21_C), Value(form, f2210::ANN_L26_C));
  EXPECT_LT(annualized, equalQuarters);
}

// In a whole return the penalty reaches line 65, its box, and comes off the refund.
TEST_F(Form2210Test, TheMainComputationTakesThePenaltyOffTheRefund) {
  const int w2 = Add(forms::w2::kFormType, f1040::L7_WAGES);
  Enter(w2, forms::w2::OWNER, '1');
  Enter(w2, forms::w2::BOX1, 3'000'000);
  Enter(0, f1040::L6A, 'X');
  EnterText(form, f2210::PAYMENT_DATE_2, "07/15/93");
  RecalcAll();
  const Amount penalty = Value(form, f2210::PENALTY);
  EXPECT_GT(penalty, 0);
  EXPECT_EQ(Value(0, f1040::L65), penalty);
  EXPECT_EQ(Text(0, f1040::L65_LABEL).substr(0, 1), "X");
  EXPECT_GT(Value(0, f1040::L61), penalty);
  EXPECT_EQ(Value(0, f1040::L62), Value(0, f1040::L61) - penalty);
}

// Form 1040A has no line 46: Form 2210 takes its total tax less the advance earned income
// credit payments, and the penalty reaches its line 34 and comes off its refund.
class Form2210On1040ATest : public testing::CompiledReturnTest {
 protected:
  Form2210On1040ATest() : CompiledReturnTest(forms::f1040a::kFormType) {}
};

TEST_F(Form2210On1040ATest, ThePenaltyOfA1040AReturn) {
  Enter(0, forms::f1040a::FILING_STATUS, '1');
  Enter(0, forms::f1040a::L6A, 'X');
  for (std::uint8_t p : {forms::f1040a::L27B_PAYMENT_1, forms::f1040a::L27B_PAYMENT_2, forms::f1040a::L27B_PAYMENT_3,
                         forms::f1040a::L27B_PAYMENT_4})
    Enter(0, p, 100'000);
  const int w2 = Add(forms::w2::kFormType, forms::f1040a::L7_WAGES);
  Enter(w2, forms::w2::OWNER, '1');
  Enter(w2, forms::w2::BOX1, 3'000'000);
  const int form = Add(f2210::kFormType, forms::f1040a::L34);
  Enter(form, f2210::L11, 400'000);
  EnterText(form, f2210::PAYMENT_DATE_2, "07/15/93");
  RecalcAll();
  EXPECT_EQ(Value(form, f2210::L1), Value(0, forms::f1040a::L26));
  EXPECT_EQ(Value(form, f2210::PENALTY), 418);
  EXPECT_EQ(Value(0, forms::f1040a::L34), 418);
  EXPECT_EQ(Value(0, forms::f1040a::L31), Value(0, forms::f1040a::L30) - 418);
}

}  // namespace
}  // namespace kelvra::calc
