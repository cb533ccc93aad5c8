// The whole program: a Form 1040A return with interest on Schedule 1 changed to Form 1040 with
// Alt-A keeps its payers, now on Schedule B, and line 8a.
#include <gtest/gtest.h>

#include <string>

#include "tests/entry/program_run_fixture.h"

namespace kelvra::entry {
namespace {

class MainFormSwitchRunTest : public testing::ProgramRunTest {};

// A new Form 1040A for a single filer who claims himself, with $500.00 of interest from two
// payers typed on Schedule 1 from line 8a (six fields after line 7's first on page 4).
constexpr const char* kShortReturn =
    "1A<PgDn>X<PgDn><PgDn>"
    "<Tab><Tab><Tab><Tab><Tab><Tab><F6>"
    "FIRST NATIONAL BANK<Enter><Enter>300<Enter><Enter>CITY SAVINGS AND LOAN<Enter><Enter>200<Enter><Esc>";

TEST_F(MainFormSwitchRunTest, AltAKeepsTheInterestOnScheduleB) {
  const core::HeadlessResult income = Run(std::string(kShortReturn) + "<Alt-A><Alt-4>");
  EXPECT_TRUE(Shows(income, "(attach Schedule B if over $400) ....*       500.00")) << core::ScreenAsText(income.screen);
  EXPECT_EQ(Row(income, 24).substr(68, 11), "PG  4 of 10");

  // Line 8a of Form 1040 is eight fields after line 7's first; its schedule is Schedule B now.
  const core::HeadlessResult schedule =
      Run(std::string(kShortReturn) + "<Alt-A><Alt-4><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><F6>");
  EXPECT_TRUE(Shows(schedule, "Schedule B  Part I  Interest income")) << core::ScreenAsText(schedule.screen);
  EXPECT_TRUE(Shows(schedule, "FIRST NATIONAL BANK              1        300.00"));
  EXPECT_TRUE(Shows(schedule, "CITY SAVINGS AND LOAN            1        200.00"));
  EXPECT_TRUE(Shows(schedule, "Also on Form 1040, line 8a .. C       500.00"));
}

}  // namespace
}  // namespace kelvra::entry
