// Blank forms printed from the form editor's Print command in the whole program: the forms
// checked in the form list go into the list file with their text and none of the return's
// values, each as many times as the copies asked for.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/entry/program_run_fixture.h"

namespace kelvra::entry {
namespace {

class PrintBlankFormsRunTest : public testing::ProgramRunTest {
 protected:
  std::string ListFile(const std::string& name) {
    std::ifstream in(home_.Sub(name), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(PrintBlankFormsRunTest, TheCheckedFormsPrintWithoutTheReturnsValues) {
  // Draft into a list file in the home directory, two copies, no letter, invoice or organizer.
  home_.Write("FI93.OPT", "bC:\\\r\nD11NN1NNNNYN2YYN1Y\r\n");

  // A first name typed on the return; then F7, key 8 and the first two forms of the list
  // (Form 1040 and Form 1040A) checked.
  const core::HeadlessResult r = Run("11<Tab><Tab><Tab>JOHN<F7>8++<Enter>");
  // Back in the return, which keeps its figures.
  EXPECT_TRUE(Shows(r, "U.S. Individual Income Tax Return"));
  EXPECT_TRUE(Shows(r, "JOHN"));

  // The return has no name: the list file is the run's "TAX".
  const std::string printed = ListFile("TAX.LDT");
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(Count(printed, "Form 1040  U.S. Individual Income Tax Return"), 2);
  EXPECT_EQ(Count(printed, "Form 1040A  U.S. Individual Income Tax Return"), 2);
  // Each page to its end: the second page of each form, each time.
  EXPECT_EQ(Count(printed, "Form 1040 (1993)"), 2);
  EXPECT_EQ(Count(printed, "Form 1040A (1993)"), 2);
  EXPECT_EQ(printed.find("JOHN"), std::string::npos);
}

}  // namespace
}  // namespace kelvra::entry
