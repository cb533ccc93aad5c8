// The whole program: a return typed into the editor shows its tax on the running tax line
// after each recalculation, and Alt-X switches the line off and on.
#include <gtest/gtest.h>

#include <string>

#include "tests/entry/program_run_fixture.h"

namespace kelvra::entry {
namespace {

class RunningTaxRunTest : public testing::ProgramRunTest {};

// A new Form 1040 for a single filer who claims himself, with one W-2 of $30,000.00 wages
// and $4,000.00 withheld, typed from line 7 (page 4), back on the form.
constexpr const char* kSingleFilerWithW2 =
    "11<PgDn>X<PgDn><PgDn><F6><Enter>"
    "<Enter><Enter><Enter>ACME CORP<Enter><Enter><Enter><Enter><Enter><Enter><Enter>30000<Enter>4000<Enter>"
    "<Esc><Esc>";

constexpr const char* kTaxLine = "TAX =    3840.00 OVERPD=     160.00 BRACKET = 28.0";

TEST_F(RunningTaxRunTest, AW2ReturnShowsItsTaxAndRefund) {
  const core::HeadlessResult income = Run(kSingleFilerWithW2);
  EXPECT_TRUE(Shows(income, "Line 7   ___   C     30000.00")) << core::ScreenAsText(income.screen);
  EXPECT_EQ(Row(income, 24).substr(0, 50), kTaxLine);

  const core::HeadlessResult tax = Run(std::string(kSingleFilerWithW2) + "<Alt-7>");
  EXPECT_TRUE(Shows(tax, "whichever is larger . C      3700.00"));
  EXPECT_TRUE(Shows(tax, "worksheet on page 20 ................. C      2350.00"));
  EXPECT_TRUE(Shows(tax, "(not below 0)  C     23950.00"));
  EXPECT_TRUE(Shows(tax, "Line 38 total  C      3840.00"));
  EXPECT_EQ(Row(tax, 24).substr(0, 50), kTaxLine);

  const core::HeadlessResult refund = Run(std::string(kSingleFilerWithW2) + "<Alt-9>");
  EXPECT_TRUE(Shows(refund, "the amount you OVERPAID ......... C       160.00"));
  EXPECT_TRUE(Shows(refund, "REFUNDED TO YOU ................. C       160.00"));
}

TEST_F(RunningTaxRunTest, AScheduleCProfitAddsItsSelfEmploymentTax) {
  // Line 12 (fifteen fields after line 7) takes a Schedule C; its line 1 lies past the
  // accounting method and inventory answers.
  const std::string withBusiness = std::string(kSingleFilerWithW2) +
                                   "<Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab>"
                                   "<F6><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter>"
                                   "1<Enter>4NY<Enter><Enter>10000<Enter><Esc><Esc>";
  const core::HeadlessResult business = Run(withBusiness + "<Alt-8>");
  EXPECT_TRUE(Shows(business, "Attach Schedule SE .....  ____________  *      1412.96"))
      << core::ScreenAsText(business.screen);
  EXPECT_EQ(Row(business, 24).substr(0, 50), "TAX =    7842.96 OWE =    3842.96 BRACKET = 28.0  ");
}

TEST_F(RunningTaxRunTest, AltXSwitchesTheLineOffAndOn) {
  const core::HeadlessResult off = Run(std::string(kSingleFilerWithW2) + "<Alt-X>");
  EXPECT_EQ(Row(off, 24).find("TAX ="), std::string::npos);
  EXPECT_EQ(Row(off, 24).substr(68, 5), "PG  4");
  const core::HeadlessResult on = Run(std::string(kSingleFilerWithW2) + "<Alt-X><Alt-X>");
  EXPECT_EQ(Row(on, 24).substr(0, 50), kTaxLine);
}

}  // namespace
}  // namespace kelvra::entry
