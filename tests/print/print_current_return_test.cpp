// The return in memory printed in Draft to a list file through the whole printing path: the
// driver, the list file, the print file on the program disk and the keyword values. The list
// file is compared with a kept copy; KELVRA_UPDATE_GOLDEN=1 writes that copy anew.
#include "print/print_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calc/recalc_driver.h"
#include "forms/f1040_fields.h"
#include "forms/schc_fields.h"
#include "tests/print/list_file_print_fixture.h"

namespace kelvra::print {
namespace {

namespace f1040 = forms::f1040;

using kelvra::testing::ReadAll;

class PrintCurrentReturnTest : public testing::ListFilePrintTest {
 protected:
  void SetUp() override {
    PrintIntoListFile({"F1040.P93", "SCHB.P93", "EPSON9.DRV"});
    EnterText(0, f1040::FIRST_NAME, "JOHN Q");
    EnterText(0, f1040::LAST_NAME, "SMITH");
    EnterText(0, f1040::SSN, "123-45-6789");
    EnterText(0, f1040::ADDRESS, "12 ELM ST");
    EnterText(0, f1040::CITY, "SPRINGFIELD");
    EnterText(0, f1040::STATE, "IL");
    EnterText(0, f1040::ZIP, "62704");
    Enter(0, f1040::FILING_STATUS, '1');
    Override(0, f1040::L7, 3'125'000);
    RecalcAll();
  }
  int Print(std::function<int(core::System&)> menu = {}) { return PrintCurrentReturn(sys, menu, screen); }
};

TEST_F(PrintCurrentReturnTest, DraftForm1040GoesToTheReturnsListFileAsKept) {
  EXPECT_EQ(Print(), 0);
  const std::string printed = ListFile("SMITH.LDT");
  ASSERT_FALSE(printed.empty());
  EXPECT_NE(printed.find("JOHN Q"), std::string::npos);
  EXPECT_NE(printed.find("31,250"), std::string::npos);

  const std::string kept = std::string(KELVRA_PRINT_GOLDEN_DIR) + "/f1040_draft.ldt";
  if (std::getenv("KELVRA_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(kept, std::ios::binary) << printed;
  }
  EXPECT_EQ(printed, ReadAll(kept));
  // The run's settings are the preparer's again.
  EXPECT_EQ(sys.options.PrintToList, 'Y');
  EXPECT_EQ(sys.options.FormsMode, '1');
}

TEST_F(PrintCurrentReturnTest, ScheduleBHeadsItsPageWithTheReturnsNameLine) {
  EnterText(0, f1040::SPOUSE_FIRST_NAME, "MARY");
  EnterText(0, f1040::SPOUSE_LAST_NAME, "SMITH");
  Add(4, f1040::L8A);
  sys.options.SkipEmptyPages = 'N';
  EXPECT_EQ(Print(), 0);
  const std::string printed = ListFile("SMITH.LDT");
  const std::size_t scheduleB = printed.find("Schedule B - Interest and Dividend Income");
  ASSERT_NE(scheduleB, std::string::npos);
  EXPECT_NE(printed.find("\r\n   JOHN Q & MARY SMITH  ", scheduleB), std::string::npos);
}

TEST_F(PrintCurrentReturnTest, ACopyLostFromTheWorkFileStopsThePrintAndLeavesNoListFile) {
  Put('C', "SCHC.P93", ReadAll(std::string(KELVRA_DATA_DIR) + "/SCHC.P93"));
  const int first = Add(forms::schc::kFormType, f1040::L12);
  EnterText(first, forms::schc::BUSINESS_NAME, "ACME HARDWARE");
  Live(Add(forms::schc::kFormType, f1040::L12));  // the first Schedule C is parked in the work file
  // Printed whole, the return holds the parked copy.
  EXPECT_EQ(Print(), 0);
  ASSERT_NE(ListFile("SMITH.LDT").find("ACME HARDWARE"), std::string::npos);

  // The work file no longer holds the parked copy's record (nor does what is kept in memory
  // of it): its figures cannot be brought back.
  ASSERT_EQ(core::FlushTempWorkFile(files, sys.temp), 1);
  core::ForgetTempRecords(sys.temp);
  sys.store.copies[static_cast<std::size_t>(first)].SpillPos = 1 << 20;

  EXPECT_EQ(Print(), 0);
  EXPECT_FALSE(std::filesystem::exists(tmp.Sub("c/LISTS/SMITH.LDT")));
  EXPECT_NE(adapter.Memory().RowText(24).find("Error with temp storage file"), std::string::npos);
}

TEST_F(PrintCurrentReturnTest, WithoutAListFileThePagesGoToThePrinterPort) {
  sys.options.PrintToList = 'N';
  sys.options.InitString = "\\027 E";
  EXPECT_EQ(Print(), 0);
  const std::string printed = ReadAll(tmp.Sub("LPT1.PRN"));
  EXPECT_NE(printed.find("JOHN Q"), std::string::npos);
  // Each page starts with the initialisation string.
  EXPECT_EQ(printed.rfind("\x1b" "E\r", 0), 0U) << printed.substr(0, 20);
  EXPECT_TRUE(ListFile("SMITH.LDT").empty());
}

TEST_F(PrintCurrentReturnTest, ElectronicRunsWriteDataOnlyListFilesInTheirOwnDirectories) {
  tmp.MakeDir("c/EFILE");
  tmp.MakeDir("c/PC");
  sys.options.EfileDirectory = "C:\\EFILE";
  sys.options.Form1040PCDirectory = "C:\\PC";
  sys.options.PrintToList = 'N';
  struct Case {
    char mode;
    const char* file;
  };
  for (const Case c : {Case{run_mode::kElectronic, "c/EFILE/SMITH.LDT"}, Case{run_mode::kForm1040PC, "c/PC/SMITH.LDT"}}) {
    sys.options.FormsMode = '1';
    EXPECT_EQ(PrintReturnInMemory(sys, PrintSettingsOf(sys.options, c.mode), screen), 0);
    const std::string printed = ReadAll(tmp.Sub(c.file));
    // Data Only: the values without the form's text.
    EXPECT_NE(printed.find("JOHN Q"), std::string::npos) << c.file;
    EXPECT_EQ(printed.find("Wages, salaries"), std::string::npos) << c.file;
  }
  EXPECT_TRUE(ListFile("SMITH.LDT").empty());
}

TEST_F(PrintCurrentReturnTest, ReturnWithoutANameIsPrintedAsTax) {
  sys.CurrentReturnName = "        ";
  EXPECT_EQ(Print(), 0);
  EXPECT_NE(ListFile("TAX.LDT").find("JOHN Q"), std::string::npos);
  EXPECT_EQ(sys.CurrentReturnName, "        ");
}

TEST_F(PrintCurrentReturnTest, OptionsMenuLeftWithEscPrintsNothing) {
  EXPECT_EQ(Print([](core::System&) { return 27; }), 27);
  EXPECT_TRUE(ListFile("SMITH.LDT").empty());
}

// "Print statements and letters only" and "Print forms chosen from a list" with nothing to
// print: the list file of an earlier print stays as it was, and the message line says why.
TEST_F(PrintCurrentReturnTest, ARunWithNothingToPrintLeavesTheEarlierListFile) {
  EXPECT_EQ(Print(), 0);
  const std::string earlier = ListFile("SMITH.LDT");
  ASSERT_FALSE(earlier.empty());
  for (const char scope : {'3', '2'}) {
    EXPECT_EQ(Print([scope](core::System& s) {
                s.options.PrintScope = scope;
                return 182;
              }),
              0);
    EXPECT_EQ(ListFile("SMITH.LDT"), earlier) << scope;
    EXPECT_NE(sys.tk.Screen().RowText(24).find("Nothing to print for this return"), std::string::npos)
        << sys.tk.Screen().RowText(24);
  }
}

}  // namespace
}  // namespace kelvra::print
