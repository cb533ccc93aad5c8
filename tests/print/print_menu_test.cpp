// The print menu, the printer set-up menu and the print run over saved returns, on the
// virtual platform over the menu screens the data compiler built.
#include "print/print_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/setup_menu.h"
#include "print/print_options_screen.h"
#include "print/printer_driver.h"
#include "print/printer_setup_screens.h"
#include "tests/returns/directory_fixture.h"

namespace kelvra::print {
namespace {

using NameList = std::vector<std::string>;

class PrintMenuTest : public returns::testing::DirectoryTest {
 protected:
  PrintMenuTest() {
    for (const char* file : {"FISCRN2.S93", "EPSON9.DRV", "HP.DRV"}) {
      std::filesystem::copy_file(std::string(KELVRA_DATA_DIR) + "/" + file, tmp.Sub(std::string("c/KELVRA/") + file));
    }
    sys.screens.UseMenuScreenFile(core::kMainScreenFile);
    steps.LoadReturn = [this](core::System& s) {
      loaded.push_back(Trimmed(s.CurrentReturnName));
      return 1;
    };
    steps.PrintOneReturn = [this](core::System& s, char mode) {
      printed.push_back(Trimmed(s.CurrentReturnName) + mode);
      return stopAt == Trimmed(s.CurrentReturnName) ? ui::key::kEsc : 0;
    };
    steps.PrintBlankForms = [this](core::System&, char) { ++blankRuns; };
  }
  static std::string Trimmed(std::string name) {
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
  }
  ui::KeyCode Menu(std::string_view script) {
    ui::KeyCode key = 0;
    EXPECT_TRUE(WithKeys(script, [&] { key = PrintOptionsMenu(sys, {}); })) << script;
    EXPECT_EQ(sys.tk.MenuScreenFile, core::kMainScreenFile) << script;
    return key;
  }
  bool Run(char mode, std::string_view script) {
    bool result = false;
    EXPECT_TRUE(WithKeys(script, [&] { result = PrintReturns(sys, list, mode, steps); })) << script;
    EXPECT_EQ(keys.Pending(), 0u) << script;
    return result;
  }

  PrintRunSteps steps;
  NameList loaded, printed;
  std::string stopAt;
  int blankRuns = 0;
  DriverTables tables;
};

TEST(PrintMenuValues, ShowThePrinterTheModesAndTheSwitches) {
  core::Options o;
  PrintMenuValues v = PrintMenuValuesOf(o);
  EXPECT_EQ(v.printer, "Epson 9-pin");
  EXPECT_EQ(v.modes, "Graphic; Substitute");
  EXPECT_EQ(v.letterInvoice, " YES/YES");
  EXPECT_EQ(v.organizer, " YES");
  o.PrinterType = '6';
  o.FormsMode = '2';
  o.SubstituteMode = '3';
  o.PrintLetter = 'N';
  o.PrintOrganizer = 'N';
  v = PrintMenuValuesOf(o);
  EXPECT_EQ(v.printer, "HP Deskjet");
  EXPECT_EQ(v.modes, "Data Only; Laser");
  EXPECT_EQ(v.letterInvoice, "  NO/YES");
  EXPECT_EQ(v.organizer, "  NO");
  o.FormsMode = '1';
  o.SubstituteMode = '2';
  EXPECT_EQ(PrintMenuValuesOf(o).modes, "Draft; Data Only");
}

TEST_F(PrintMenuTest, MenuKeysChooseWhatToPrintOrLeave) {
  const struct {
    const char* keys;
    ui::KeyCode result;
    char scope;
  } cases[] = {
      {"5", kStartPrinting, '1'}, {"6", kStartPrinting, '2'}, {"7", kStartPrinting, '3'},
      {"8", kStartPrinting, '4'}, {"<Esc>", kLeavePrintMenu, '3'}, {"q", kLeavePrintMenu, '3'},
      {"<F10>", kLeavePrintMenu, '3'}, {"x8", kStartPrinting, '4'},  // a key no item has is ignored
  };
  for (const auto& c : cases) {
    sys.options.PrintScope = '3';
    EXPECT_EQ(Menu(c.keys), c.result) << c.keys;
    EXPECT_EQ(sys.options.PrintScope, c.scope) << c.keys;
  }
}

TEST_F(PrintMenuTest, QuestionsSetTheCorrespondenceAndTheMenuShowsThem) {
  EXPECT_EQ(Menu("3YN4N<Esc>"), kLeavePrintMenu);
  EXPECT_EQ(sys.options.PrintLetter, 'Y');
  EXPECT_EQ(sys.options.PrintInvoice, 'N');
  EXPECT_EQ(sys.options.PrintOrganizer, 'N');
  EXPECT_NE(Row(5).find("PRINT MENU"), std::string::npos);
  EXPECT_EQ(Chars(7, kPrintMenuValueColumn, 11), "Epson 9-pin");
  EXPECT_EQ(Chars(8, kPrintMenuValueColumn, 19), "Graphic; Substitute");
  EXPECT_EQ(Chars(9, kPrintMenuValueColumn, 8), " YES/ NO");
  EXPECT_EQ(Chars(10, kPrintMenuValueColumn, 4), "  NO");
}

TEST_F(PrintMenuTest, PrintsTheMarkedReturnsInListOrderAndLeavesTheOptionsAlone) {
  SaveReturns({"ANN", "BOB", "CARL"});
  const core::Options before = sys.options;
  EXPECT_TRUE(Run(run_mode::kPaper, "<Down>++<Enter>5"));
  EXPECT_EQ(loaded, (NameList{"BOB", "CARL"}));
  EXPECT_EQ(printed, (NameList{"BOBP", "CARLP"}));
  EXPECT_TRUE(sys.options == before);
}

TEST_F(PrintMenuTest, EscInOneReturnStopsTheRest) {
  SaveReturns({"ANN", "BOB", "CARL"});
  stopAt = "ANN";
  EXPECT_TRUE(Run(run_mode::kPaper, "<F9><Enter>5"));
  EXPECT_EQ(printed, (NameList{"ANNP"}));
}

TEST_F(PrintMenuTest, BlankFormsAreOneRunWithoutReturns) {
  SaveReturns({"ANN", "BOB"});
  EXPECT_TRUE(Run(run_mode::kPaper, "<F9><Enter>8"));
  EXPECT_EQ(blankRuns, 1);
  EXPECT_TRUE(loaded.empty());
}

TEST_F(PrintMenuTest, LeavingAndNotReady) {
  SaveReturns({"ANN"});
  EXPECT_TRUE(Run(run_mode::kPaper, "<Esc>"));
  EXPECT_FALSE(Run(run_mode::kElectronic, "<Esc>"));
  EXPECT_TRUE(Run(run_mode::kPaper, "<Enter><Esc>"));  // the print menu left
  steps.CheckPrinterReady = [](core::System&) { return false; };
  EXPECT_TRUE(Run(run_mode::kPaper, "<Enter>5"));
  EXPECT_TRUE(printed.empty());
}

TEST_F(PrintMenuTest, ElectronicRunsSkipThePrintMenuAndPrintInTheirMode) {
  SaveReturns({"ANN", "BOB"});
  const core::Options before = sys.options;
  EXPECT_TRUE(Run(run_mode::kElectronic, "<Down><Enter>"));
  EXPECT_EQ(printed, (NameList{"BOBE"}));
  EXPECT_TRUE(Run(run_mode::kForm1040PC, "<Enter>"));
  EXPECT_EQ(printed.back(), "ANNX");
  // The run's mode goes to each return; the options' run marks stay as they were.
  EXPECT_TRUE(sys.options == before);
}

TEST_F(PrintMenuTest, SetUpChoosesThePrinterAndThePort) {
  sys.screens.UseMenuScreenFile(kPrintScreenFile);
  ui::KeyCode key = 0;
  ASSERT_TRUE(WithKeys("15" "33" "x" "<Esc>", [&] { key = PrinterSetupMenu(sys, tables); }));
  EXPECT_EQ(key, ui::key::kEsc);
  EXPECT_EQ(sys.options.PrinterType, '5');
  EXPECT_EQ(sys.options.PrinterPort, '3');
  EXPECT_NE(Row(7).find("PRINTER SET-UP"), std::string::npos);
  EXPECT_EQ(Chars(9, kPrinterSetupValueColumn, 11), "HP Laserjet");
  EXPECT_EQ(Chars(10, kPrinterSetupValueColumn, 3), "N/A");
  EXPECT_EQ(Chars(11, kPrinterSetupValueColumn, 4), "LPT3");

  // Codes set by hand: the question whether to go back to the driver's.
  sys.options.CodesState = 'M';
  ASSERT_TRUE(WithKeys("11Y<Esc>", [&] { PrinterSetupMenu(sys, tables); }));
  EXPECT_EQ(sys.options.PrinterType, '1');
  EXPECT_EQ(sys.options.CodesState, 'D');
  EXPECT_EQ(Chars(10, kPrinterSetupValueColumn, 13), "Default Codes");
}

TEST_F(PrintMenuTest, ControlCodesKeptByHandOrPutBack) {
  sys.screens.UseMenuScreenFile(kPrintScreenFile);
  DriverTables driverTables;
  ASSERT_TRUE(LoadDriver(sys, driverTables));
  const auto fromDriver = sys.options.ManualCodes;
  ASSERT_NE(fromDriver[0][1], 0);

  // The screen starts from the driver's codes, whatever the options held.
  sys.options.ManualCodes = {};
  ASSERT_TRUE(WithKeys("2" "99<Esc>Y" "<Esc>", [&] { PrinterSetupMenu(sys, tables); }));
  EXPECT_EQ(sys.options.CodesState, 'M');
  EXPECT_EQ(sys.options.ManualCodes[0][0], 99);
  EXPECT_EQ(sys.options.ManualCodes[0][1], fromDriver[0][1]);
  EXPECT_EQ(Chars(10, kPrinterSetupValueColumn, 12), "Manually Set");

  // Declined: the codes as they were, the driver's own again.
  sys.options.CodesState = 'D';
  ASSERT_TRUE(WithKeys("2" "99<Esc>N" "<Esc>", [&] { PrinterSetupMenu(sys, tables); }));
  EXPECT_EQ(sys.options.CodesState, 'D');
  EXPECT_EQ(sys.options.ManualCodes, fromDriver);
}

TEST_F(PrintMenuTest, TheInitialisationStringIsTypedAndItsStartShown) {
  sys.screens.UseMenuScreenFile(kPrintScreenFile);
  ASSERT_TRUE(WithKeys("4\\27 E<Esc><Esc>", [&] { PrinterSetupMenu(sys, tables); }));
  EXPECT_EQ(sys.options.InitString, "\\27 E");
  EXPECT_EQ(Chars(12, kPrinterSetupValueColumn, 5), "\\27 E");
}

TEST_F(PrintMenuTest, ThePrintOptionsScreenEditsTheSettingsAndTheOffsets) {
  sys.screens.UseMenuScreenFile(kPrintScreenFile);
  // A full one-character field goes on to the next by itself.
  ASSERT_TRUE(WithKeys("2<Enter><Enter><Enter>Y3N<Enter><Enter><Enter><Enter>12<Enter>-3<Esc>",
                       [&] { PrintOptionsScreen(sys); }));
  EXPECT_EQ(sys.options.FormsMode, '2');
  EXPECT_EQ(sys.options.UseUnderline, 'Y');
  EXPECT_EQ(sys.options.Copies, '3');
  EXPECT_EQ(sys.options.CopiesByForm, 'N');
  EXPECT_EQ(sys.options.ColumnOffset, 12);
  EXPECT_EQ(sys.options.LineOffset, -3);
}

// F2 ends the edit as Esc and F10 do, keeping what was typed.
TEST_F(PrintMenuTest, ThePrintOptionsScreenEndsOnF2EscOrF10) {
  sys.screens.UseMenuScreenFile(kPrintScreenFile);
  struct Case {
    ui::KeyCode end;
    const char* name;
  };
  for (const auto& [end, name] : {Case{ui::key::kF2, "<F2>"}, Case{ui::key::kEsc, "<Esc>"}, Case{ui::key::kF10, "<F10>"}}) {
    sys.options.FormsMode = '4';
    sys.options.LineOffsetText = "0";
    sys.options.LineOffset = 0;
    ui::KeyCode key = 0;
    ASSERT_TRUE(WithKeys(std::string("<End>-2") + name, [&] { key = PrintOptionsScreen(sys); })) << name;
    EXPECT_EQ(key, end) << name;
    EXPECT_EQ(sys.options.LineOffset, -2) << name;
    EXPECT_EQ(sys.options.FormsMode, '4') << name;
  }
}

}  // namespace
}  // namespace kelvra::print
