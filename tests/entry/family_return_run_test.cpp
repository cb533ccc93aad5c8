// The whole program: a family's return typed into the editor, from the filing status and the
// dependent rows to the earned income credit and the refund.
#include <gtest/gtest.h>

#include <string>

#include "tests/entry/program_run_fixture.h"

namespace kelvra::entry {
namespace {

class FamilyReturnRunTest : public testing::ProgramRunTest {};

// A new Form 1040 for a married couple filing jointly who claim themselves and two children
// living with them, born in 1988 and 1990; one W-2 of $20,000.00 wages and $1,500.00
// withheld (typed from line 7 on page 4), and $300.00 of interest from two payers on
// Schedule B's list (line 8a is eight fields after line 7's first), back on the form.
constexpr const char* kFamilyReturn =
    "11<Enter><Enter><Enter>JOHN<Enter>DOE<Enter>123456789MARY<Enter>DOE<Enter>987654321"
    "<Enter><Enter><Enter><Enter><Enter><Enter><Enter>2"
    "<PgDn>XX<Enter><Enter><Enter><Enter><Enter><Enter><Enter>"
    "ANN DOE<Enter><Enter>111223333DAUGHTER<Enter>1288<Enter>1"
    "BEN DOE<Enter><Enter>222334444SON<Enter>1290<Enter>1"
    "<PgDn><PgDn><F6><Enter><Enter><Enter><Enter>ACME CORP<Enter><Enter><Enter><Enter><Enter><Enter><Enter>"
    "20000<Enter>1500<Enter><Esc><Esc>"
    "<Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><F6>"
    "FIRST NATIONAL BANK<Enter><Enter>175<Enter><Enter>CITY SAVINGS AND LOAN<Enter><Enter>125<Enter><Esc>";

TEST_F(FamilyReturnRunTest, TwoChildrenBringTheEarnedIncomeCredit) {
  const core::HeadlessResult exemptions = Run(std::string(kFamilyReturn) + "<Alt-2>");
  EXPECT_TRUE(Shows(exemptions, "checked on 6a and 6b C   2")) << core::ScreenAsText(exemptions.screen);
  EXPECT_TRUE(Shows(exemptions, "Children on 6c who lived with you C   2"));
  EXPECT_TRUE(Shows(exemptions, "(add the numbers in the boxes) C   4"));

  const core::HeadlessResult income = Run(std::string(kFamilyReturn) + "<Alt-4>");
  EXPECT_TRUE(Shows(income, "Line 7   ___   C     20000.00")) << core::ScreenAsText(income.screen);
  EXPECT_TRUE(Shows(income, "Schedule B if over $400) ....*       300.00"));

  // Adjusted gross income 20,300.00 less the joint standard deduction and four exemptions.
  const core::HeadlessResult tax = Run(std::string(kFamilyReturn) + "<Alt-7>");
  EXPECT_TRUE(Shows(tax, "(adjusted gross income) ................ C     20300.00")) << core::ScreenAsText(tax.screen);
  EXPECT_TRUE(Shows(tax, "or standard deduction, whichever is larger . C      6200.00"));
  EXPECT_TRUE(Shows(tax, "(not below 0)  C      4700.00"));
  EXPECT_TRUE(Shows(tax, "Line 38 total  C       709.00"));

  // Two children: the credit on the adjusted gross income is the smaller, $379 (the earned
  // income alone would give $421); the refund is the withholding and the credit less the tax.
  const core::HeadlessResult payments = Run(std::string(kFamilyReturn) + "<Alt-9>");
  EXPECT_TRUE(Shows(payments, "Attach Schedule EIC .........................*       379.00"))
      << core::ScreenAsText(payments.screen);
  EXPECT_TRUE(Shows(payments, "These are your total payments ..... C      1879.00"));
  EXPECT_TRUE(Shows(payments, "REFUNDED TO YOU ................. C      1170.00"));
  EXPECT_EQ(Row(payments, 24).substr(0, 50), "TAX =     709.00 OVERPD=    1170.00 BRACKET = 15.0");
}

// Line 56 (fourteen fields into the payments page) opens the credit's Schedule EIC: the two
// children, the younger first.
TEST_F(FamilyReturnRunTest, ScheduleEicListsTheChildrenYoungestFirst) {
  const core::HeadlessResult schedule = Run(std::string(kFamilyReturn) + "<Alt-9>" +
                                            "<Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><F6>");
  EXPECT_TRUE(Shows(schedule, "1  BEN DOE               19 90              222-33-4444   SON             12"))
      << core::ScreenAsText(schedule.screen);
  EXPECT_TRUE(Shows(schedule, "2  ANN DOE               19 88              111-22-3333   DAUGHTER        12"));
}

}  // namespace
}  // namespace kelvra::entry
