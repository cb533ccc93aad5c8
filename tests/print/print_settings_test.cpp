#include "print/print_settings.h"

#include <gtest/gtest.h>

namespace kelvra::print {
namespace {

TEST(PrintSettings, TheRunModeChoosesTheListDirectory) {
  core::Options o;
  o.ListDirectory = "C:\\LISTS";
  o.EfileDirectory = "C:\\EFILE";
  o.Form1040PCDirectory = "C:\\PC";
  EXPECT_EQ(PrintSettingsOf(o, run_mode::kPaper).ListDirectory, "C:\\LISTS");
  EXPECT_EQ(PrintSettingsOf(o, run_mode::kElectronic).ListDirectory, "C:\\EFILE");
  EXPECT_EQ(PrintSettingsOf(o, run_mode::kForm1040PC).ListDirectory, "C:\\PC");
  EXPECT_FALSE(PrintSettingsOf(o, run_mode::kPaper).Electronic());
  EXPECT_TRUE(PrintSettingsOf(o, run_mode::kForm1040PC).Electronic());
}

TEST(PrintSettings, ARunForAnotherProgramOrToDiskIsForcedForItsReturns) {
  core::Options o;
  o.PrintScope = '3';
  o.FormsMode = '4';
  o.SubstituteMode = '3';
  o.UseUnderline = 'Y';
  o.Copies = '3';
  o.ColumnOffset = 4;
  o.LineOffset = -2;
  const struct {
    char mode, listToDisk;
    bool forced, electronic;
  } cases[] = {
      {run_mode::kPaper, 'N', false, false},
      {run_mode::kPaper, 'Y', true, false},
      {run_mode::kElectronic, 'N', true, true},
      {run_mode::kForm1040PC, 'N', true, true},
  };
  for (const auto& c : cases) {
    o.ListToDisk = c.listToDisk;
    const PrintSettings run = PrintSettingsOf(o, c.mode);
    const PrintSettings s = ReturnSettings(run);
    if (!c.forced) {
      EXPECT_TRUE(s == run) << c.mode;
      EXPECT_EQ(CopiesOf(s), 3);
      continue;
    }
    EXPECT_EQ(s.PrintToList, 'Y') << c.mode;
    EXPECT_EQ(s.FormsMode, '2') << c.mode;
    EXPECT_EQ(s.SubstituteMode, '2') << c.mode;
    EXPECT_EQ(s.UseUnderline, 'N') << c.mode;
    EXPECT_EQ(CopiesOf(s), 1) << c.mode;
    EXPECT_EQ(s.PrintScope, c.electronic ? '1' : '3') << c.mode;
    EXPECT_EQ(s.ColumnOffset, c.electronic ? 0 : 4) << c.mode;
    EXPECT_EQ(s.LineOffset, c.electronic ? 0 : -2) << c.mode;
  }
}

TEST(PrintSettings, CopiesOtherThanOneToNineAreOne) {
  PrintSettings s;
  for (const char copies : {'0', 'x', ' ', '9'}) {
    s.Copies = copies;
    EXPECT_EQ(CopiesOf(s), copies == '9' ? 9 : 1) << copies;
  }
}

}  // namespace
}  // namespace kelvra::print
