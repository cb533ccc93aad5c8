// Loading a saved return from the return menu in the whole program: the list of the data
// directory's returns, and the one chosen back in the form editor.
#include <gtest/gtest.h>

#include <string>

#include "tests/entry/program_run_fixture.h"

namespace kelvra::entry {
namespace {

class LoadRunTest : public testing::ProgramRunTest {};

TEST_F(LoadRunTest, TheReturnChosenComesBackIntoTheEditor) {
  Run("11<Tab><Tab><Tab>JOHN<F2>smith<Enter>JOHN SMITH<F2>");

  const core::HeadlessResult listed = Run("12");
  EXPECT_TRUE(Shows(listed, "LOAD A TAX RETURN"));
  // The file's date and time are the host's; the description is the one saved.
  EXPECT_NE(Row(listed, 6).find("SMITH "), std::string::npos);
  EXPECT_NE(Row(listed, 6).find("JOHN SMITH"), std::string::npos);

  const core::HeadlessResult loaded = Run("12<Enter>");
  EXPECT_TRUE(Shows(loaded, "U.S. Individual Income Tax Return"));
  EXPECT_EQ(Row(loaded, 1).substr(54, 10), "[SMITH   ]");
  EXPECT_TRUE(Shows(loaded, "JOHN"));
}

}  // namespace
}  // namespace kelvra::entry
