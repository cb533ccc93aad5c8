// Printing saved returns from the main menu in the whole program: the list of the data
// directory's returns under its print header, then the print menu for the returns marked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/entry/program_run_fixture.h"

namespace kelvra::entry {
namespace {

class PrintReturnsRunTest : public testing::ProgramRunTest {};

TEST_F(PrintReturnsRunTest, MainMenuKeyTwoListsTheSavedReturnsThenShowsThePrintMenu) {
  Run("11<Tab><Tab><Tab>JOHN<F2>smith<Enter>JOHN SMITH<F2>");

  const core::HeadlessResult listed = Run("2");
  EXPECT_TRUE(Shows(listed, "PRINT SAVED TAX RETURNS"));
  EXPECT_NE(Row(listed, 6).find("SMITH "), std::string::npos);
  EXPECT_NE(Row(listed, 6).find("JOHN SMITH"), std::string::npos);

  const core::HeadlessResult menu = Run("2<Enter>");
  EXPECT_TRUE(Shows(menu, "PRINT MENU"));
  EXPECT_TRUE(Shows(menu, "Epson 9-pin"));
  EXPECT_TRUE(Shows(menu, "Graphic; Substitute"));

  // Leaving the print menu ends the run: back in the main menu.
  const core::HeadlessResult back = Run("2<Enter><Esc>");
  EXPECT_TRUE(Shows(back, "MAIN MENU"));
  EXPECT_FALSE(Shows(back, "PRINT MENU"));
}

// F7 in the editor shows the same menu; leaving it prints nothing, key 5 prints the return.
TEST_F(PrintReturnsRunTest, LeavingThePrintMenuOfF7PrintsNothing) {
  // All forms, Draft, into a list file in the home directory; no letter, invoice or organizer.
  home_.Write("FI93.OPT", "bC:\\\r\nD11NN1NNNNYN1YYN1Y\r\n");
  const std::string list = home_.Sub("TAX.LDT");

  const core::HeadlessResult left = Run("11<F7><Esc>");
  EXPECT_TRUE(Shows(left, "U.S. Individual Income Tax Return"));
  EXPECT_FALSE(std::filesystem::exists(list));

  Run("11<F7>5");
  EXPECT_TRUE(std::filesystem::exists(list));
}

// Key 6 lists the return's forms under its own title; the forms marked there are printed.
// Enter with none marked prints nothing, writes no list file and says so.
TEST_F(PrintReturnsRunTest, KeySixPrintsTheFormsMarkedInTheList) {
  home_.Write("FI93.OPT", "bC:\\\r\nD11NN1NNNNYN1YYN1Y\r\n");
  const std::string list = home_.Sub("TAX.LDT");

  EXPECT_TRUE(Shows(Run("11<F7>6"), "FORMS TO PRINT"));
  const core::HeadlessResult none = Run("11<F7>6<Enter>");
  EXPECT_TRUE(Shows(none, "Nothing to print for this return"));
  EXPECT_FALSE(std::filesystem::exists(list));

  Run("11<F7>6 <Enter>");  // the main form marked
  EXPECT_TRUE(std::filesystem::exists(list));
  EXPECT_NE(home_.Read("TAX.LDT").find("U.S. Individual Income Tax Return"), std::string::npos);
}

}  // namespace
}  // namespace kelvra::entry
