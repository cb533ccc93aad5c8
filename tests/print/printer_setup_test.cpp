#include "print/printer_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvra::print {
namespace {

TEST(PrinterSetupTest, MenuValuesFollowTheSettings) {
  core::Options o;
  o.InitString = "\\27E\\27(s12H and more than twenty";
  PrinterSetupValues v = SetupMenuValues(o);
  EXPECT_EQ(v.printerType, "Epson 9-pin");
  EXPECT_EQ(v.codes, "Default Codes");
  EXPECT_EQ(v.port, "LPT1");
  EXPECT_EQ(v.initString, "\\27E\\27(s12H and mor");
  o.CodesState = 'M';
  o.PrinterPort = '4';
  EXPECT_EQ(SetupMenuValues(o).codes, "Manually Set");
  EXPECT_EQ(SetupMenuValues(o).port, "LPT4");
  o.PrinterType = '6';
  EXPECT_EQ(SetupMenuValues(o).codes, "N/A");
  EXPECT_EQ(SetupMenuValues(o).printerType, "HP Deskjet");
}

TEST(PrinterSetupTest, ChangingTheTypeAsksAboutManualCodesAndReloads) {
  for (bool answer : {true, false}) {
    core::Options o;
    o.CodesState = 'M';
    std::vector<std::string> asked;
    int reloads = 0;
    const AskQuestion ask = [&](std::string_view q) {
      asked.emplace_back(q);
      return answer;
    };
    EXPECT_TRUE(ChoosePrinterType(o, '3', ask, [&] { ++reloads; }));
    EXPECT_EQ(o.PrinterType, '3');
    EXPECT_EQ(o.CodesState, answer ? 'D' : 'M');
    EXPECT_EQ(asked, std::vector<std::string>{"Shall I reset printer codes to default values?"});
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(ChoosePrinterType(o, '7', ask, [&] { ++reloads; }));
    EXPECT_EQ(reloads, 1);
  }
  core::Options o;  // codes from the driver: nothing to ask
  EXPECT_TRUE(ChoosePrinterType(o, '5', [](std::string_view) -> bool { throw 1; }, [] {}));
}

TEST(PrinterSetupTest, LeavingTheControlCodeScreenKeepsOrDiscardsTheEdit) {
  DriverTables tables;
  tables.ParseText("A=\"\x1b@\"\n");
  core::Options o;
  const auto before = o.ManualCodes;
  o.ManualCodes[0] = {27, 'X', 0, 0, 0};
  int reloads = 0;
  FinishControlCodeEdit(o, tables, before, [](std::string_view) { return true; }, [&] { ++reloads; });
  EXPECT_EQ(o.CodesState, 'M');
  EXPECT_EQ(tables.Code(0), (std::vector<std::uint8_t>{27, 'X'}));
  EXPECT_EQ(reloads, 0);

  core::Options declined;
  declined.ManualCodes[0] = {1, 2, 3, 4, 5};
  FinishControlCodeEdit(declined, tables, before, [](std::string_view) { return false; }, [&] { ++reloads; });
  EXPECT_EQ(declined.CodesState, 'D');
  EXPECT_EQ(declined.ManualCodes, before);
  EXPECT_EQ(reloads, 1);
}

TEST(PrinterSetupTest, PrintOptionsTakeTheOffsetsFromTheirTexts) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"0", 0}, {" 12", 12}, {"-3", -3}, {"4x", 4}, {"", 0}, {"abc", 0}};
  for (const Case& c : cases) {
    core::Options o;
    o.ColumnOffsetText = c.text;
    o.LineOffsetText = c.text;
    FinishPrintOptions(o);
    EXPECT_EQ(o.ColumnOffset, c.value) << c.text;
    EXPECT_EQ(o.LineOffset, c.value) << c.text;
  }
}

}  // namespace
}  // namespace kelvra::print
