// Schedule E page 2 over the real screens, computed as the editor recalculates a return: each
// K-1 record takes a row of its part with its passive and nonpassive figures, a passive loss
// comes back as Form 8582 allows it, and the page's part of line 18 joins page 1's.
#include <gtest/gtest.h>

#include <string>

#include "calc/copy_runs.h"
#include "calc/form_lines.h"
#include "calc/forms/k1_calc.h"
#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/f8582_fields.h"
#include "forms/form_types.h"
#include "forms/k1_fields.h"
#include "forms/sche2_fields.h"
#include "forms/sche2l_fields.h"
#include "forms/sche2w_fields.h"
#include "forms/sche_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace e2 = forms::sche2;
namespace k = forms::k1;
namespace type = forms::type;

class SchedulePage2Test : public testing::CompiledReturnTest {
 protected:
  SchedulePage2Test() { MainLines(sys).PutChar(f1040::FILING_STATUS, '2'); }
  void Wages(Amount wages) {
    const int w2 = Add(type::W2, *MainLines(sys).FieldOf(f1040::L7_WAGES));
    Enter(w2, forms::w2::BOX1, wages);
  }
  // A record of `kind` with its ordinary income or loss; nonpassive when marked.
  int Record(char kind, Amount ordinary, bool nonpassive, const char* name = "") {
    const int r = Add(type::K1, 0);
    Enter(r, k::KIND, kind);
    Enter(r, k::L1, ordinary);
    Enter(r, k::NONPASSIVE, nonpassive ? 'X' : ' ');
    EnterText(r, k::ENTITY_NAME, name);
    return r;
  }
  Amount Page2(std::uint8_t field) {
    if (!MakeCopyLive(sys, type::SCHE2, 1)) return 0;
    return FormLines(sys, type::SCHE2).Value(field);
  }
  std::string Page2Text(std::uint8_t field) {
    if (!MakeCopyLive(sys, type::SCHE2, 1)) return "";
    std::string text = FormLines(sys, type::SCHE2).Text(field);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  Amount Main(f1040::Field line) { return MainLines(sys).Value(line); }
  // Row `row` (from 0) of a column, from its first two rows.
  static std::uint8_t Row(e2::Field first, e2::Field second, int row) {
    return static_cast<std::uint8_t>(first + row * (second - first));
  }
};

// One record of each sort: its figures in the columns of its part, the part's total on
// line 31 or 36, and the page's part of line 18.
TEST_F(SchedulePage2Test, EachRecordFillsTheColumnsOfItsPart) {
  struct Case {
    const char* what;
    char kind;
    Amount ordinary;
    bool nonpassive;
    Amount guaranteed, section179;
    e2::Field column;  // the column the activity's result stands in (row A)
    Amount shown;
    Amount line31, line36;
  } const cases[] = {
      {"nonpassive partnership income with guaranteed payments", kK1Partnership, 1'000'000, true, 200'000, 0,
       e2::PS_NONPASSIVE_INCOME_1, 1'200'000, 1'200'000, 0},
      {"a nonpassive S corporation loss", kK1SCorporation, -400'000, true, 0, 0, e2::PS_NONPASSIVE_LOSS_1, -400'000,
       -400'000, 0},
      {"a nonpassive section 179 deduction apart", kK1Partnership, 500'000, true, 0, 150'000, e2::PS_SECTION179_1,
       -150'000, 350'000, 0},
      {"passive partnership income", kK1Partnership, 300'000, false, 0, 0, e2::PS_PASSIVE_INCOME_1, 300'000, 300'000, 0},
      {"an estate's other income", kK1EstateOrTrust, 250'000, true, 0, 0, e2::ET_OTHER_INCOME_1, 250'000, 0, 250'000},
      {"an estate's passive income", kK1EstateOrTrust, 80'000, false, 0, 0, e2::ET_PASSIVE_INCOME_1, 80'000, 0, 80'000},
      {"an estate's nonpassive loss", kK1EstateOrTrust, -90'000, true, 0, 0, e2::ET_NONPASSIVE_LOSS_1, -90'000, 0,
       -90'000},
  };
  const int r = Record(kK1Partnership, 0, false, "Main Street LP");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(r, k::KIND, c.kind);
    Enter(r, k::L1, c.ordinary);
    Enter(r, k::NONPASSIVE, c.nonpassive ? 'X' : ' ');
    Enter(r, k::L5, c.guaranteed);
    Enter(r, k::L9, c.section179);
    RecalcAll();
    ASSERT_EQ(CountOf(type::SCHE2), 1);
    EXPECT_EQ(Page2(c.column), c.shown);
    EXPECT_EQ(Page2(e2::L31), c.line31);
    EXPECT_EQ(Page2(e2::L36), c.line36);
    EXPECT_EQ(Page2(e2::L40), c.line31 + c.line36);
    EXPECT_EQ(Main(f1040::L18_SCHE2), c.line31 + c.line36);
    EXPECT_EQ(Main(f1040::L18), c.line31 + c.line36);
    const bool estate = c.kind == kK1EstateOrTrust;
    EXPECT_EQ(Page2Text(estate ? e2::ET_NAME_1 : e2::PS_NAME_1), "Main Street LP");
    EXPECT_EQ(Page2Text(estate ? e2::PS_NAME_1 : e2::ET_NAME_1), "") << "the other part's row is empty";
    if (!estate) {
      EXPECT_EQ(Page2(e2::PS_KIND_1), c.kind == kK1SCorporation ? 'S' : 'P');
    }
  }
}

// A passive partnership loss is a Form 8582 activity: with nothing else passive none of it is
// allowed; another record's passive income lets as much of it through.
TEST_F(SchedulePage2Test, APassiveLossComesBackAsForm8582AllowsIt) {
  Wages(9'000'000);
  const int loser = Record(kK1Partnership, -500'000, false, "Loss LP");
  RecalcAll();
  ASSERT_EQ(CountOf(type::F8582), 1);
  EXPECT_EQ(Page2(e2::PS_PASSIVE_LOSS_1), 0);
  EXPECT_EQ(Main(f1040::L18), 0);
  EXPECT_EQ(FormLines(sys, type::F8582).Value(forms::f8582::L2B), 500'000);

  Record(kK1SCorporation, 300'000, false, "Gain Inc");
  RecalcAll();
  EXPECT_EQ(Page2(e2::PS_PASSIVE_LOSS_1), -300'000);
  EXPECT_EQ(Page2(e2::PS_PASSIVE_INCOME_2), 300'000);
  EXPECT_EQ(Page2(e2::L31), 0);

  // A 1992 loss of the record joins its loss, and the income allows part of both.
  Enter(loser, k::PRIOR_UNALLOWED, 100'000);
  RecalcAll();
  EXPECT_EQ(Page2(e2::L28B_G), -300'000);
  EXPECT_EQ(Main(f1040::L18), 0);

  // Each record has its worksheet, with what 1993 allows and what goes on to 1994.
  ASSERT_EQ(CountOf(type::SCHE2W), 2);
  MakeCopyLive(sys, type::SCHE2W, 1);
  FormLines sheet(sys, type::SCHE2W);
  EXPECT_EQ(sheet.Value(forms::sche2w::ACTIVITY), -500'000);
  EXPECT_EQ(sheet.Value(forms::sche2w::PRIOR), 100'000);
  EXPECT_EQ(sheet.Value(forms::sche2w::ALLOWED), 300'000);
  EXPECT_EQ(sheet.Value(forms::sche2w::CARRYOVER), 300'000);
  EXPECT_EQ(sheet.Value(forms::sche2w::PASSIVE), 'Y');
  MakeCopyLive(sys, type::SCHE2W, 2);
  EXPECT_EQ(FormLines(sys, type::SCHE2W).Value(forms::sche2w::COL_H), 300'000);
  EXPECT_EQ(FormLines(sys, type::SCHE2W).Value(forms::sche2w::PART), 'S');
}

// A nonpassive record's income counts in modified AGI: a joint return with wages of 90,000
// and a rental losing 6,000 keeps the whole allowance, but 20,000 of nonpassive partnership
// income takes modified AGI to 110,000 and the allowance to 20,000.
TEST_F(SchedulePage2Test, NonpassiveIncomeCountsInModifiedAGI) {
  Wages(9'000'000);
  const int e = Add(type::SCHE, f1040::L18_SCHE);
  Enter(e, forms::sche::L3_1, 1'200'000);
  Enter(e, forms::sche::L14_1, 1'500'000);
  Record(kK1Partnership, 2'000'000, true);
  RecalcAll();
  ASSERT_EQ(CountOf(type::F8582), 1);
  MakeCopyLive(sys, type::F8582, 1);
  EXPECT_EQ(FormLines(sys, type::F8582).Value(forms::f8582::L6), 11'000'000);
  EXPECT_EQ(Main(f1040::L18_SCHE), -300'000);
  EXPECT_EQ(Page2(e2::L40), 2'000'000 - 300'000) << "line 40 adds page 1's line 26";
  EXPECT_EQ(Main(f1040::L18), 2'000'000 - 300'000);
}

// Past five partnerships the rows stop but the totals do not, and the line after line 31
// says so; a record with portfolio items only takes no row.
TEST_F(SchedulePage2Test, RecordsPastTheRowsCountInTheTotals) {
  const int portfolio = Add(type::K1, 0);
  Enter(portfolio, k::L4A, 10'000);
  int last = 0;
  for (int i = 1; i <= 6; ++i) last = Record(kK1Partnership, 100'000 * i, true, ("P" + std::to_string(i)).c_str());
  RecalcAll();
  EXPECT_EQ(Page2Text(e2::PS_NAME_1), "P1");
  EXPECT_EQ(Page2Text(Row(e2::PS_NAME_1, e2::PS_NAME_2, 4)), "P5");
  EXPECT_EQ(Page2(Row(e2::PS_NONPASSIVE_INCOME_1, e2::PS_NONPASSIVE_INCOME_2, 4)), 500'000);
  EXPECT_EQ(Page2(e2::L28A_K), 2'100'000);
  EXPECT_EQ(Page2(e2::L31), 2'100'000);
  EXPECT_EQ(Page2Text(e2::PS_MORE), "See Statement");
  // The sixth goes to the supporting list, which the line after line 40 refers to.
  EXPECT_EQ(Page2Text(e2::SEE_LIST), "See Statement");
  ASSERT_EQ(CountOf(type::SCHE2L), 1);
  MakeCopyLive(sys, type::SCHE2L, 1);
  FormLines list(sys, type::SCHE2L);
  EXPECT_EQ(list.Text(forms::sche2l::DESC_1).substr(0, 2), "P6");
  EXPECT_EQ(list.Value(forms::sche2l::PART_1), 'P');
  EXPECT_EQ(list.Value(forms::sche2l::AMOUNT_1), 600'000);
  EXPECT_EQ(list.Value(forms::sche2l::TOTAL), 600'000);

  // With the sixth record down to nothing the list empties and the markers go.
  Enter(last, k::L1, 0);
  RecalcAll();
  EXPECT_EQ(Page2Text(e2::PS_MORE), "");
  EXPECT_EQ(Page2Text(e2::SEE_LIST), "");
  MakeCopyLive(sys, type::SCHE2L, 1);
  EXPECT_EQ(FormLines(sys, type::SCHE2L).Value(forms::sche2l::TOTAL), 0);
  EXPECT_EQ(Page2(e2::L31), 1'500'000);
}

// An estate past row B goes to the list as well, and its result counts on line 36.
TEST_F(SchedulePage2Test, EstatesPastRowBGoToTheList) {
  for (int i = 1; i <= 3; ++i) Record(kK1EstateOrTrust, 10'000 * i, true, ("E" + std::to_string(i)).c_str());
  RecalcAll();
  EXPECT_EQ(Page2(e2::L36), 60'000);
  EXPECT_EQ(Page2Text(e2::PS_MORE), "") << "no partnership is past its rows";
  ASSERT_EQ(CountOf(type::SCHE2L), 1);
  MakeCopyLive(sys, type::SCHE2L, 1);
  FormLines list(sys, type::SCHE2L);
  EXPECT_EQ(list.Value(forms::sche2l::PART_1), 'E');
  EXPECT_EQ(list.Value(forms::sche2l::AMOUNT_1), 30'000);
}

}  // namespace
}  // namespace kelvra::calc
