// Schedule K-1 records over the real screens, computed as the editor recalculates a return:
// each item reaches the line the K-1 instructions send it to, adding the schedule it needs.
#include <gtest/gtest.h>

#include <functional>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/k1_calc.h"
#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/f4952_fields.h"
#include "forms/form_types.h"
#include "forms/k1_fields.h"
#include "forms/othinc_fields.h"
#include "forms/scha_fields.h"
#include "forms/schb_fields.h"
#include "forms/schd_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace k = forms::k1;
namespace type = forms::type;

class K1Test : public testing::CompiledReturnTest {
 protected:
  K1Test() {
    MainLines(sys).PutChar(f1040::FILING_STATUS, '2');
    record = Add(type::K1, 0);
  }
  // A line of the first copy of form type t; 0 while the return has none.
  Amount LineOf(std::uint8_t t, std::uint8_t field) {
    if (!MakeCopyLive(sys, t, 1)) return 0;
    return FormLines(sys, t).Value(field);
  }
  Amount MainLine(f1040::Field field) { return LineOf(type::F1040, field); }
  Amount K1Total(int slot) { return SummaryValue(sys, kK1Totals, 1, slot); }
  int record = 0;
};

TEST_F(K1Test, EachItemReachesTheLineItFeeds) {
  struct Case {
    const char* what;
    k::Field item;
    Amount amount;
    std::function<Amount()> reached;
  };
  const Case cases[] = {
      {"interest to Schedule B", k::L4A, 200'000, [&] { return LineOf(type::SCHB, forms::schb::K1_INTEREST); }},
      {"and on to line 8a", k::L4A, 200'000, [&] { return MainLine(f1040::L8A); }},
      {"dividends to Schedule B", k::L4B, 50'000, [&] { return LineOf(type::SCHB, forms::schb::K1_DIVIDENDS); }},
      {"a short-term gain to line 5", k::L4D, 30'000, [&] { return LineOf(type::SCHD, forms::schd::L5_GAIN); }},
      {"a short-term loss to line 5", k::L4D, -30'000, [&] { return -LineOf(type::SCHD, forms::schd::L5_LOSS); }},
      {"a long-term gain to line 13", k::L4E, 70'000, [&] { return LineOf(type::SCHD, forms::schd::L13_GAIN); }},
      {"a long-term loss to line 13", k::L4E, -70'000, [&] { return -LineOf(type::SCHD, forms::schd::L13_LOSS); }},
      {"other portfolio income to line 22", k::L4F, 12'300, [&] { return LineOf(type::OTHINC, forms::othinc::K1); }},
      {"other income to line 22", k::L7, 45'600, [&] { return MainLine(f1040::L22); }},
      {"section 1231 for Form 4797", k::L6, 80'000, [&] { return Total(sys, totals::kK1Section1231); }},
      {"gifts to Schedule A line 13", k::L8, 25'000, [&] { return LineOf(type::SCHA, forms::scha::L13_K1); }},
      {"portfolio deductions to line 20", k::L10, 15'000, [&] { return LineOf(type::SCHA, forms::scha::L20_K1); }},
      {"investment interest to Form 4952", k::L14A, 9'000, [&] { return LineOf(type::F4952, forms::f4952::L1_K1); }},
      {"backup withholding to line 54", k::BACKUP_WITHHOLDING, 4'000, [&] { return MainLine(f1040::L54_BACKUP); }},
      {"royalties for Schedule E page 1", k::L4C, 60'000, [&] { return K1Total(k1_totals::kRoyalties); }},
      {"a depreciation adjustment for Form 6251", k::L16A, 1'000, [&] { return K1Total(k1_totals::kAmtDepreciation); }},
      {"and into the minimum tax items", k::L16A, 1'000, [&] { return Total(sys, totals::kK1MinimumTax); }},
      {"an adjusted gain or loss for Form 6251", k::L16B, -2'000, [&] { return K1Total(k1_totals::kAmtAdjustedGain); }},
      {"depletion for Form 6251", k::L16C, 3'000, [&] { return K1Total(k1_totals::kAmtDepletion); }},
      {"foreign taxes for Form 1116", k::L17, 7'000, [&] { return K1Total(k1_totals::kForeignTax); }},
      {"credits for Form 3800", k::L12, 8'000, [&] { return K1Total(k1_totals::kCredits); }},
      {"ordinary income kept for Schedule E page 2", k::L1, 500'000,
       [&] { return SummaryValue(sys, kK1Summary, 1, k1_summary::kOrdinary); }},
      {"section 179 kept for Schedule E page 2", k::L9, 20'000,
       [&] { return SummaryValue(sys, kK1Summary, 1, k1_summary::kSection179); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(record, c.item, c.amount);
    RecalcAll();
    EXPECT_EQ(c.reached(), c.amount);
    Enter(record, c.item, 0);
    RecalcAll();
    EXPECT_EQ(c.reached(), 0) << "the item leaves its line with the record";
  }
}

// The check: a partnership's interest alone brings Schedule B on the first
// recalculation, and the interest is on the return.
TEST_F(K1Test, APartnershipsInterestBringsScheduleB) {
  Enter(record, k::L4A, 200'000);
  ASSERT_EQ(CountOf(type::SCHB), 0);
  RecalcAll();
  EXPECT_EQ(CountOf(type::SCHB), 1);
  EXPECT_EQ(LineOf(type::SCHB, forms::schb::K1_INTEREST), 200'000);
  EXPECT_EQ(MainLine(f1040::L8A), 200'000);
}

// Self-employment earnings count for the record's owner, their farm part apart; only a
// partner has them.
TEST_F(K1Test, SelfEmploymentEarningsGoToTheOwnerAndOnlyFromAPartnership) {
  struct Case {
    Amount owner, kind;
    Amount taxpayer, spouse, spouseFarm;
  } const cases[] = {
      {'1', ' ', 1'000'000, 0, 0},
      {'2', kK1Partnership, 0, 1'000'000, 0},
      {'2', ' ', 0, 600'000, 400'000},
      {'1', kK1SCorporation, 0, 0, 0},
      {'2', kK1EstateOrTrust, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << char(c.owner) << " kind " << char(c.kind) << " farm " << c.spouseFarm);
    Enter(record, k::OWNER, c.owner);
    Enter(record, k::KIND, c.kind);
    Enter(record, k::L15A, 1'000'000);
    Enter(record, k::L15A_FARM, c.spouseFarm);
    RecalcAll();
    EXPECT_EQ(Total(sys, totals::kK1SelfEmployment), c.taxpayer);
    EXPECT_EQ(Total(sys, totals::kK1SelfEmployment + 1), c.spouse);
    EXPECT_EQ(Total(sys, totals::kK1Farm + 1), c.spouseFarm);
  }
}

// Two records add up, and a gain of one and a loss of the other stay apart for Schedule D.
TEST_F(K1Test, RecordsAddUpAndGainsAndLossesStayApart) {
  const int second = Add(type::K1, 0);
  Enter(record, k::L4A, 100'000);
  Enter(second, k::L4A, 25'000);
  Enter(record, k::L4E, 90'000);
  Enter(second, k::L4E, -40'000);
  RecalcAll();
  EXPECT_EQ(Total(sys, totals::kK1Interest), 125'000);
  EXPECT_EQ(Total(sys, totals::kK1LongGain), 90'000);
  EXPECT_EQ(Total(sys, totals::kK1LongLoss), 40'000);
  EXPECT_EQ(MainLine(f1040::L13), 50'000);
}

}  // namespace
}  // namespace kelvra::calc
