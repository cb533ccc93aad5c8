#include "calc/forms/f6252_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f2119_fields.h"
#include "forms/f6252_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f6252 = forms::f6252;
namespace f2119 = forms::f2119;
namespace f1040 = forms::f1040;

class Form6252CalcTest : public testing::CompiledReturnTest {
 protected:
  int AddSale() { return Add(f6252::kFormType, f1040::FORM_6252); }
  Amount Published(int copy, int slot) { return SummaryValue(sys, kForm6252Summary, copy, slot); }
};

struct InstallmentSale {
  const char* what;
  Amount price, debts, basis, depreciation, expenses, recaptureIncome, payments;
  // Expected.
  Amount grossProfit, contractPrice, percentage, income;
};

class Form6252CaseTest : public Form6252CalcTest, public ::testing::WithParamInterface<InstallmentSale> {};

TEST_P(Form6252CaseTest, GrossProfitPercentageAndInstallmentIncomeOfTheYearOfSale) {
  const InstallmentSale& c = GetParam();
  const int index = AddSale();
  Enter(index, f6252::YEAR_OF_SALE, 'Y');
  Enter(index, f6252::L5, c.price);
  Enter(index, f6252::L6, c.debts);
  Enter(index, f6252::L8, c.basis);
  Enter(index, f6252::L9, c.depreciation);
  Enter(index, f6252::L11, c.expenses);
  Enter(index, f6252::L12, c.recaptureIncome);
  Enter(index, f6252::L21, c.payments);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, f6252::L16), c.grossProfit) << c.what;
  EXPECT_EQ(Value(index, f6252::L18), c.contractPrice) << c.what;
  EXPECT_EQ(Value(index, f6252::L19), c.percentage) << c.what;
  EXPECT_EQ(Value(index, f6252::L24), c.income) << c.what;
  EXPECT_EQ(Value(index, f6252::L26), c.income) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form6252CaseTest,
    ::testing::Values(
        // Gross profit 40,000 of 100,000: 40% of the 10,000 received.
        InstallmentSale{"no debts", 10'000'000, 0, 6'000'000, 0, 0, 0, 1'000'000, 4'000'000, 10'000'000, 4000,
                        400'000},
        // Basis 50,000 - depreciation 20,000 = 30,000, plus 5,000 expenses and 10,000 recapture:
        // profit 55,000. The buyer takes over 40,000 of debts: contract price 60,000, and a
        // percentage of 91.67% of the 15,000 received.
        InstallmentSale{"debts within the basis", 10'000'000, 4'000'000, 5'000'000, 2'000'000, 500'000,
                        1'000'000, 1'500'000, 5'500'000, 6'000'000, 9167, 1'375'050},
        // Debts of 70,000 exceed the costs of 30,000 by 40,000: that excess is a payment in the
        // year of sale, and the contract price equals the gross profit (100%).
        InstallmentSale{"debts beyond the basis are a payment", 10'000'000, 7'000'000, 3'000'000, 0, 0, 0,
                        500'000, 7'000'000, 7'000'000, 10000, 4'500'000},
        InstallmentSale{"no profit: no income", 10'000'000, 0, 11'000'000, 0, 0, 0, 1'000'000, 0, 10'000'000, 0,
                        0}));

TEST_F(Form6252CalcTest, ALaterYearUsesTheEnteredPercentageAndNoDebtPayment) {
  const int index = AddSale();
  Enter(index, f6252::YEAR_OF_SALE, 'N');
  Enter(index, f6252::L19, 3333);
  Enter(index, f6252::L21, 1'200'000);
  Enter(index, f6252::L25, 100'000);
  Enter(index, f6252::TERM, 'L');
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, f6252::L20), 0);
  EXPECT_EQ(Value(index, f6252::L24), 399'960);
  EXPECT_EQ(Value(index, f6252::L26), 299'960);
  EXPECT_EQ(Published(1, f6252_summary::kLongTermGain), 299'960);
  EXPECT_EQ(Published(1, f6252_summary::kShortTermGain), 0);
  EXPECT_EQ(Published(1, f6252_summary::kRecapture), 100'000);
}

TEST_F(Form6252CalcTest, EachSaleGoesToScheduleDByTermOrToForm4797) {
  const int shortSale = AddSale();
  const int businessSale = AddSale();
  for (const int index : {shortSale, businessSale}) {
    Enter(index, f6252::YEAR_OF_SALE, 'N');
    Enter(index, f6252::L19, 5000);
    Enter(index, f6252::L21, 200'000);
  }
  Enter(shortSale, f6252::TERM, 'S');
  Enter(businessSale, f6252::FORM_4797, 'Y');
  Enter(businessSale, f6252::TERM, 'S');
  ComputeCopyAt(sys, shortSale);
  ComputeCopyAt(sys, businessSale);
  EXPECT_EQ(Published(1, f6252_summary::kShortTermGain), 100'000);
  EXPECT_EQ(Published(1, f6252_summary::kForm4797Gain), 0);
  EXPECT_EQ(Published(2, f6252_summary::kShortTermGain), 0);
  EXPECT_EQ(Published(2, f6252_summary::kLongTermGain), 0);
  EXPECT_EQ(Published(2, f6252_summary::kForm4797Gain), 100'000);
}

// Part III: a related party's resale in a later year, the gross profit percentage 40%, 1,000
// received this year and 2,000 before, a contract price of 15,000.
struct Resale {
  const char* what;
  char secondDisposition;
  std::uint8_t exceptedBox;  // 0 for none
  Amount resalePrice, recaptureEntered;
  // Expected.
  Amount deemed, left, income, gain, publishedGain, publishedRecapture;
};

class Form6252ResaleTest : public Form6252CalcTest, public ::testing::WithParamInterface<Resale> {};

TEST_P(Form6252ResaleTest, TheResaleIsAPaymentOfTheSmallerPriceBeyondWhatWasPaid) {
  const Resale& c = GetParam();
  const int index = AddSale();
  Enter(index, f6252::YEAR_OF_SALE, 'N');
  Enter(index, f6252::TERM, 'L');
  Enter(index, f6252::L3, 'Y');
  Enter(index, f6252::L19, 4000);
  Enter(index, f6252::L21, 100'000);
  Enter(index, f6252::L23, 200'000);
  Enter(index, f6252::L28, c.secondDisposition);
  if (c.exceptedBox != 0) Enter(index, c.exceptedBox, 'X');
  Enter(index, f6252::L30, c.resalePrice);
  Enter(index, f6252::L31, 1'500'000);
  Enter(index, f6252::L36, c.recaptureEntered);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, f6252::L26), 40'000) << c.what;
  EXPECT_EQ(Value(index, f6252::L32), c.deemed) << c.what;
  EXPECT_EQ(Value(index, f6252::L34), c.left) << c.what;
  EXPECT_EQ(Value(index, f6252::L35), c.income) << c.what;
  EXPECT_EQ(Value(index, f6252::L37), c.gain) << c.what;
  EXPECT_EQ(Published(1, f6252_summary::kLongTermGain), c.publishedGain) << c.what;
  EXPECT_EQ(Published(1, f6252_summary::kRecapture), c.publishedRecapture) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form6252ResaleTest,
    ::testing::Values(
        // 15,000 less 3,000 paid, at 40%: 4,800, of which 800 ordinary.
        Resale{"a resale above the contract price", 'Y', 0, 2'000'000, 80'000, 1'500'000, 1'200'000, 480'000,
               400'000, 440'000, 80'000},
        Resale{"a resale below the contract price", 'Y', 0, 500'000, 0, 500'000, 200'000, 80'000, 80'000, 120'000,
               0},
        Resale{"the ordinary part is at most the income", 'Y', 0, 500'000, 1'000'000, 500'000, 200'000, 80'000, 0,
               40'000, 80'000},
        Resale{"payments beyond the resale price leave nothing", 'Y', 0, 200'000, 0, 200'000, 0, 0, 0, 40'000, 0},
        Resale{"a resale more than two years later is excepted", 'Y', f6252::L29A, 2'000'000, 0, 0, 0, 0, 0, 40'000,
               0},
        Resale{"a resale without tax avoidance is excepted", 'Y', f6252::L29E, 2'000'000, 0, 0, 0, 0, 0, 40'000, 0},
        Resale{"no second disposition", 'N', 0, 2'000'000, 0, 0, 0, 0, 0, 40'000, 0}));

TEST_F(Form6252CalcTest, InTheYearOfSaleTheResaleTakesTheContractPriceOfLine18) {
  const int index = AddSale();
  Enter(index, f6252::YEAR_OF_SALE, 'Y');
  Enter(index, f6252::L3, 'Y');
  Enter(index, f6252::L5, 10'000'000);
  Enter(index, f6252::L8, 6'000'000);
  Enter(index, f6252::L21, 1'000'000);
  Enter(index, f6252::L28, 'Y');
  Enter(index, f6252::L30, 12'000'000);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, f6252::L31), 10'000'000);
  // 100,000 less the 10,000 received, at 40%.
  EXPECT_EQ(Value(index, f6252::L35), 3'600'000);
  EXPECT_EQ(Value(index, f6252::L37), 3'600'000);
}

TEST_F(Form6252CalcTest, TheSaleOfAHomeSubtractsTheForm2119Exclusion) {
  Enter(0, f1040::FILING_STATUS, '2');
  const int home = Add(f2119::kFormType, f1040::FORM_2119);
  Enter(home, f2119::L4, 30'000'000);
  Enter(home, f2119::L7, 15'000'000);
  Enter(home, f2119::L9A, '3');
  Enter(home, f2119::L9B, 'Y');
  Enter(home, f2119::L9C, 'Y');
  const int sale = AddSale();
  Enter(sale, f6252::YEAR_OF_SALE, 'Y');
  Enter(sale, f6252::MAIN_HOME, 'Y');
  Enter(sale, f6252::L5, 30'000'000);
  Enter(sale, f6252::L8, 15'000'000);
  Enter(sale, f6252::L21, 6'000'000);
  RecalcAll();
  // Profit 150,000 less the 125,000 excluded: 25,000 of a 300,000 contract, 8.33%.
  EXPECT_EQ(Value(sale, f6252::L15), 12'500'000);
  EXPECT_EQ(Value(sale, f6252::L16), 2'500'000);
  EXPECT_EQ(Value(sale, f6252::L19), 833);
  EXPECT_EQ(Value(sale, f6252::L24), 499'800);
}

}  // namespace
}  // namespace kelvra::calc
