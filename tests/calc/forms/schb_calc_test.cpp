#include "calc/forms/schb_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "calc/forms/detail_list_calc.h"
#include "calc/forms/f1040_income.h"
#include "forms/divlist_fields.h"
#include "forms/f1040_fields.h"
#include "forms/f1040a_fields.h"
#include "forms/intlist_fields.h"
#include "forms/sch1_fields.h"
#include "forms/schb_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace f1040a = forms::f1040a;
namespace schb = forms::schb;
namespace sch1 = forms::sch1;
namespace intlist = forms::intlist;
namespace divlist = forms::divlist;

constexpr std::uint8_t kScheduleD = 7;

class ScheduleBTest : public testing::CompiledReturnTest {
 protected:
  int AddScheduleB() { return Add(schb::kFormType, f1040::L8A); }
};

TEST_F(ScheduleBTest, PayersOnTheScheduleAndOnListsAddUpToLine8aAndTheMarkedOnesTo8b) {
  const int b = AddScheduleB();
  EnterText(b, schb::INT_PAYER_1, "First Savings");
  Enter(b, schb::INT_AMOUNT_1, 120'000);
  Enter(b, schb::INT_AMOUNT_2, 30'000);
  Enter(b, schb::INT_EXEMPT_2, 'X');
  const int list = Add(intlist::kFormType, schb::INT_LIST, b);
  Enter(list, intlist::AMOUNT_1, 45'000);
  Enter(list, intlist::OWNER_1, '2');
  Enter(list, intlist::AMOUNT_42, 5'000);
  Enter(list, intlist::AMOUNT_3, 20'000);
  Enter(list, intlist::TAX_EXEMPT_3, 'X');
  Enter(0, f1040::L8B_OTHER, 1'000);
  RecalcAll();

  EXPECT_EQ(Value(list, intlist::TOTAL_TAXABLE), 50'000);
  EXPECT_EQ(Value(list, intlist::TOTAL_TAX_EXEMPT), 20'000);
  EXPECT_EQ(SummaryValue(sys, kInterestListSummary, 1, interest_summary::kSpouseTaxable), 45'000);
  EXPECT_EQ(Value(b, schb::INT_LIST), 70'000);
  EXPECT_EQ(Value(b, schb::INT_SUBTOTAL), 220'000);
  EXPECT_EQ(Value(b, schb::TAX_EXEMPT), 50'000);
  EXPECT_EQ(Value(b, schb::L2), 170'000);
  EXPECT_EQ(Value(b, schb::L4), 170'000);
  EXPECT_EQ(Value(0, f1040::L8A), 170'000);
  EXPECT_EQ(Value(0, f1040::L8B_LISTED), 50'000);
  EXPECT_EQ(Value(0, f1040::L8B), 51'000);
  EXPECT_EQ(Value(0, f1040::L23), 170'000);

  // The seller-financed mortgage joins line 1; the amounts taken out after the subtotal count
  // whichever sign they are typed with, and the savings bond exclusion leaves line 4 at 0 at
  // least.
  Enter(b, schb::SELLER_FINANCED, 10'000);
  Enter(b, schb::NOMINEE_INTEREST, -5'000);
  Enter(b, schb::ACCRUED_INTEREST, 2'000);
  Enter(b, schb::OID_ADJUSTMENT, 3'000);
  RecalcAll();
  EXPECT_EQ(Value(b, schb::L2), 170'000);
  EXPECT_EQ(Value(0, f1040::L8A), 170'000);
  Enter(b, schb::L3, 200'000);
  RecalcAll();
  EXPECT_EQ(Value(b, schb::L4), 0);
  EXPECT_EQ(Value(0, f1040::L8A), 0);
}

TEST_F(ScheduleBTest, CapitalGainAndNontaxableDistributionsLeaveLine9AndTheGainsGoToLine14) {
  const int b = AddScheduleB();
  Enter(b, schb::DIV_GROSS_1, 100'000);
  Enter(b, schb::DIV_CAPITAL_GAIN_1, 20'000);
  Enter(b, schb::DIV_GROSS_10, 40'000);
  const int list = Add(divlist::kFormType, schb::DIV_LIST, b);
  Enter(list, divlist::GROSS_45, 60'000);
  Enter(list, divlist::CAPITAL_GAIN_45, 10'000);
  Enter(list, divlist::NONTAXABLE_45, 5'000);
  Enter(list, divlist::OWNER_45, '2');
  Enter(b, schb::NOMINEE_DIVIDENDS, 15'000);
  RecalcAll();

  EXPECT_EQ(Value(list, divlist::TOTAL_GROSS), 60'000);
  EXPECT_EQ(SummaryValue(sys, kDividendListSummary, 1, dividend_summary::kSpouseCapitalGainDistributions), 10'000);
  EXPECT_EQ(Value(b, schb::DIV_LIST), 60'000);
  EXPECT_EQ(Value(b, schb::L6), 185'000);
  EXPECT_EQ(Value(b, schb::L7), 30'000);
  EXPECT_EQ(Value(b, schb::L8), 5'000);
  EXPECT_EQ(Value(b, schb::L9), 35'000);
  EXPECT_EQ(Value(b, schb::L10), 150'000);
  EXPECT_EQ(Value(0, f1040::L9), 150'000);
  EXPECT_EQ(Value(0, f1040::L14), 30'000);
  EXPECT_EQ(Value(0, f1040::L23), 180'000);

  // The preparer's own line 14 stands; with a Schedule D the distributions are reported there.
  Override(0, f1040::L14, 1'000);
  RecalcAll();
  EXPECT_EQ(Value(0, f1040::L14), 1'000);
  sys.store.FieldStateOf(f1040::kFormType)[f1040::L14] = 0;
  Add(kScheduleD, f1040::L13);
  RecalcAll();
  EXPECT_EQ(Value(0, f1040::L14), 0);
  EXPECT_EQ(Total(sys, totals::kCapitalGainDistributions), 30'000);
}

TEST_F(ScheduleBTest, K1InterestAddsAScheduleThatCarriesIt) {
  SetTotal(sys, totals::kK1Interest, 7'500);
  ComputeInterestSchedule(sys, schb::kFormType);
  ASSERT_EQ(CountOf(schb::kFormType), 1);
  const int b = sys.forms[schb::kFormType].FirstCopy;
  EXPECT_EQ(Value(b, schb::K1_INTEREST), 7'500);
  EXPECT_EQ(Value(0, f1040::L8A), 7'500);
  EXPECT_EQ(Value(0, f1040::L9), 0);
}

class Schedule1Test : public testing::CompiledReturnTest {
 protected:
  Schedule1Test() : CompiledReturnTest(f1040a::kFormType) {}
};

TEST_F(Schedule1Test, TheScheduleFillsLines8aTo9OfForm1040A) {
  const int s = Add(sch1::kFormType, f1040a::L8A);
  Enter(s, sch1::INT_AMOUNT_7, 25'000);
  Enter(s, sch1::INT_AMOUNT_1, 4'000);
  Enter(s, sch1::INT_EXEMPT_1, 'X');
  const int interest = Add(intlist::kFormType, sch1::INT_LIST, s);
  Enter(interest, intlist::AMOUNT_2, 5'000);
  Enter(s, sch1::DIV_GROSS_13, 30'000);
  const int dividends = Add(divlist::kFormType, sch1::DIV_LIST, s);
  Enter(dividends, divlist::GROSS_1, 12'000);
  Enter(dividends, divlist::NONTAXABLE_1, 2'000);
  RecalcAll();

  EXPECT_EQ(Value(s, sch1::L4), 30'000);
  EXPECT_EQ(Value(0, f1040a::L8A), 30'000);
  EXPECT_EQ(Value(0, f1040a::L8B_LISTED), 4'000);
  // Form 1040A has no line for nontaxable distributions: the list's dividends come without.
  EXPECT_EQ(Value(s, sch1::DIV_LIST), 10'000);
  EXPECT_EQ(Value(s, sch1::L6), 40'000);
  EXPECT_EQ(Value(0, f1040a::L9), 40'000);
  EXPECT_EQ(Value(0, f1040a::L14), 70'000);
  EXPECT_EQ(Total(sys, totals::kCapitalGainDistributions), 0);
}

}  // namespace
}  // namespace kelvra::calc
