// The whole program on the virtual screen with the form editor in it: a new return from the
// return menu, typing, paging, the override key and leaving the editor.
#include <gtest/gtest.h>

#include "tests/entry/program_run_fixture.h"

#include <map>
#include <string>

#include "core/headless_run.h"
#include "entry/form_editor.h"
#include "app/program_assembly.h"
#include "platform/key_script.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::entry {
namespace {

// Plays a script of keys from the program's start and judges the screen that stands when the run
// ends, so a state inside a session is tested by letting the script stop there. The scripts here
// open with 11, which leads through the menus to a new Form 1040.
class EditorRunTest : public testing::ProgramRunTest {};

TEST_F(EditorRunTest, ANewForm1040ReturnOpensOnItsFirstPage) {
  const core::HeadlessResult r = Run("11");
  EXPECT_TRUE(r.keysRanOut);
  const std::string heading = Row(r, 1);
  // Rows count from 1 but substr counts from 0, so 37 here is screen column 38.
  EXPECT_EQ(heading.substr(37, 4), "1040");
  EXPECT_EQ(heading.substr(54, 10), "[        ]");
  EXPECT_EQ(heading.substr(65, 14), "04/15/94 09:05");
  EXPECT_EQ(Row(r, 24).substr(68, 9), "PG  1 of ");
  EXPECT_TRUE(Shows(r, "U.S. Individual Income Tax Return"));
  EXPECT_NE(Row(r, 25).find("F9Ovride"), std::string::npos);
}

TEST_F(EditorRunTest, TypingPagingAndTheOverrideMarker) {
  EXPECT_NE(Row(Run("11<Tab><Tab><Tab>JOHN"), 7).find("Your first name and initial  JOHN"), std::string::npos);
  const core::HeadlessResult page2 = Run("11<PgDn>");
  EXPECT_EQ(Row(page2, 24).substr(68, 5), "PG  2");
  EXPECT_TRUE(Shows(page2, "Exemptions"));
  EXPECT_TRUE(Shows(Run("11<PgDn><Tab><Tab><F9>"), "checked on 6a and 6b O"));
  // A second F9 takes the override back, and the marker turns from O to C.
  EXPECT_TRUE(Shows(Run("11<PgDn><Tab><Tab><F9><F9>"), "checked on 6a and 6b C"));
}

TEST_F(EditorRunTest, LeavingAskedOnlyForAChangedReturn) {
  const core::HeadlessResult unchanged = Run("11<Esc>");
  EXPECT_TRUE(Shows(unchanged, "MAIN MENU"));
  EXPECT_FALSE(Shows(unchanged, std::string(kQuitQuestion)));
  EXPECT_TRUE(Shows(Run("11<Tab><Tab><Tab>JOHN<Esc>"), std::string(kQuitQuestion)));
  const core::HeadlessResult quit = Run("11<Tab><Tab><Tab>JOHN<Esc>YQ");
  // Y answers the question and Q then leaves the main menu, so the program ends by itself before
  // the script runs dry.
  EXPECT_FALSE(quit.keysRanOut);
  EXPECT_TRUE(Shows(quit, "THANK YOU"));
}

}  // namespace
}  // namespace kelvra::entry
