// `kelvra print` run in-process over the real program disk and a fresh writable home: returns
// stated as JSON, saved, and printed into list files.
#include "cli/print_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "calc/copy_summary.h"
#include "calc/recalc_driver.h"
#include "cli/return_json.h"
#include "cli/session.h"
#include "cli/subcommands.h"
#include "core/options.h"
#include "returns/return_writer.h"
#include "tests/platform/file_contents.h"
#include "tests/print/pdf_tools.h"

namespace kelvra::cli {
namespace {

namespace fs = std::filesystem;

using kelvra::testing::ReadAll;

// The line of the list file that holds the text; empty when none does.
std::string LineWith(const std::string& printed, const std::string& text) {
  const std::size_t at = printed.find(text);
  if (at == std::string::npos) return {};
  const std::size_t start = printed.rfind('\n', at);
  const std::size_t begin = start == std::string::npos ? 0 : start + 1;
  const std::size_t end = printed.find_first_of("\r\n", at);
  return printed.substr(begin, end - begin);
}

std::string ReturnJson(const std::string& name, const std::string& first, const std::string& wages) {
  return R"({"name": ")" + name + R"(", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1",
      "L6A": "X", "FIRST_NAME": ")" +
         first + R"(", "LAST_NAME": "SMITH"}},
      {"form": "W-2", "fields": {"OWNER": "1", "BOX1": ")" +
         wages + R"("}}]})";
}

class PrintCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("kelvra_print_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(home_);
    fs::create_directories(home_ / "returns");
    fs::create_directories(home_ / "lists");
  }
  void TearDown() override { fs::remove_all(home_); }

  platform::EnvironmentLookup Environment(std::string clock = "1994-04-15 10:30") const {
    std::map<std::string, std::string> variables = extraEnvironment_;
    variables["KELVRA_HOME"] = home_.string();
    variables["KELVRA_DRIVE_B"] = drive_;
    variables["KELVRA_CLOCK"] = clock;
    return platform::EnvironmentFrom(variables);
  }

  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    CommandIo io{out_, err_, Environment(), {}};
    return RunSubcommand(args, io);
  }

  // The return the JSON states, recalculated and saved as returns/NAME.R93.
  std::string Save(const std::string& name, const std::string& json) {
    Session session(Environment());
    EXPECT_FALSE(session.Start().has_value());
    core::System& sys = session.sys();
    calc::KeepSummariesWithCopies(sys);
    const ImportProblems problems = ReturnFromJson(sys, json);
    EXPECT_TRUE(problems.ok()) << problems.errors.front();
    calc::RecalcReturn(sys);
    const auto drive = session.DriveFor((home_ / "returns").string());
    EXPECT_TRUE(drive.has_value());
    EXPECT_EQ(returns::WriteReturn(sys, *drive + name + ".R93"), 1);
    return (home_ / "returns" / (name + ".R93")).string();
  }

  fs::path home_;
  std::map<std::string, std::string> extraEnvironment_;
  std::string drive_ = KELVRA_DATA_DIR;  // the program disk
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(PrintCommandTest, DraftOnStandardOutputPutsTheNameAndLine7AtTheirPlaces) {
  const std::string file = Save("SMITH", ReturnJson("SMITH", "JOHN Q", "30000"));
  ASSERT_EQ(Run({"print", file, "--mode", "draft", "--to", "-"}), kDone) << err_.str();
  const std::string printed = out_.str();
  EXPECT_EQ(printed.rfind("Form 1040  U.S. Individual Income Tax Return  1993", 0), 0U)
      << printed.substr(0, 80);
  // The name boxes under their heads, the wages in the amount column of line 7.
  const std::string names = LineWith(printed, "JOHN Q");
  EXPECT_EQ(names.find("JOHN Q"), 1U) << names;
  EXPECT_EQ(names.find("SMITH"), 32U) << names;
  const std::string line7 = LineWith(printed, " 7 Wages, salaries");
  ASSERT_EQ(line7.size(), 80U) << printed;
  EXPECT_EQ(line7.substr(62), "...    30,000.00  ") << line7;
  // The W-2 follows the form it hangs from; nothing else reaches standard output.
  EXPECT_NE(printed.find("W-2"), std::string::npos);
  EXPECT_TRUE(err_.str().empty()) << err_.str();
  EXPECT_TRUE(fs::is_empty(home_ / "lists"));
}

// A return with a partnership's K-1 is saved, loaded again and printed: the record prints
// with its interest on line 4a, and Schedule B, which the interest brought, shows it on its
// K-1 line.
TEST_F(PrintCommandTest, AReturnWithAK1SavesLoadsAndPrintsTheRecordAndItsScheduleB) {
  const std::string file = Save("PARTNER", R"({"name": "PARTNER", "copies": [{"type": 1, "fields":
      {"FILING_STATUS": "1", "L6A": "X", "FIRST_NAME": "ANN", "LAST_NAME": "PARTNER"}},
      {"form": "K-1", "fields": {"OWNER": "1", "KIND": "1", "ENTITY_NAME": "MAPLE STREET PARTNERS",
       "L4A": "2000"}}]})");
  ASSERT_EQ(Run({"print", file, "--mode", "draft", "--to", "-"}), kDone) << err_.str();
  const std::string printed = out_.str();
  EXPECT_NE(printed.find("SCHEDULE K-1"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "Entity's name").find("MAPLE STREET PARTNERS"), std::string::npos);
  const std::string interest = LineWith(printed, "   a Interest");
  EXPECT_NE(interest.find("2,000.00"), std::string::npos) << interest;
  EXPECT_NE(interest.find("Sch. B, Part I"), std::string::npos) << interest;
  const std::string scheduleB = LineWith(printed, "From Schedules K-1");
  EXPECT_NE(scheduleB.find("2,000.00"), std::string::npos) << printed;
  EXPECT_TRUE(err_.str().empty()) << err_.str();
}

// A printer port takes the print stream of each return as a job of its own; a port whose
// target cannot be opened is not ready, and nothing is printed.
TEST_F(PrintCommandTest, APrinterPortTakesTheReturnsAsTheScreenProgramPrintsThem) {
  const std::string smith = Save("SMITH", ReturnJson("SMITH", "JOHN Q", "30000"));
  const std::string jones = Save("JONES", ReturnJson("JONES", "ANN", "12000"));
  const fs::path printer = home_ / "printer.out";
  extraEnvironment_["KELVRA_LPT2"] = printer.string();
  ASSERT_EQ(Run({"print", smith, jones, "--mode", "draft", "--to", "lpt2"}), kDone) << err_.str();
  EXPECT_EQ(out_.str(), smith + ": printed on LPT2\n" + jones + ": printed on LPT2\n");
  // A port's file takes one job after the other.
  const std::string printed = ReadAll(printer);
  const std::size_t first = printed.find("JOHN Q");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(printed.find("ANN", first), std::string::npos);
  EXPECT_NE(printed.find("12,000.00", first), std::string::npos);
  EXPECT_NE(printed.find('\f'), std::string::npos);  // a paper run ends its pages with form feeds

  extraEnvironment_["KELVRA_LPT2"] = (home_ / "no such dir" / "printer.out").string();
  EXPECT_EQ(Run({"print", smith, "--to", "LPT2"}), kFileError);
  EXPECT_NE(err_.str().find("LPT2: Printer not ready."), std::string::npos) << err_.str();
  EXPECT_TRUE(out_.str().empty());
}

// A net capital loss of 5,000.00: the saved return loads with its Schedule D and carryover
// worksheet, and both print after Form 1040 with line 13 at the allowed loss.
TEST_F(PrintCommandTest, AReturnWithScheduleDSavesLoadsAndPrintsWithItsCarryoverWorksheet) {
  const std::string file = Save("LOSS", R"({"name": "LOSS", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1",
      "L6A": "X"}}, {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "60000"}},
      {"type": 7, "fields": {"ST_DESC_1": "50 SH ABC", "ST_PRICE_1": "1000", "ST_COST_1": "6000"}}]})");
  ASSERT_EQ(Run({"export", file}), kDone) << err_.str();
  const std::string exported = out_.str();
  EXPECT_NE(exported.find("\"type\": 73,"), std::string::npos) << exported;
  const std::size_t carryover = exported.find("\"ST_CARRYOVER\": {");
  ASSERT_NE(carryover, std::string::npos) << exported;
  EXPECT_EQ(exported.find("\"value\": \"2000.00\"", carryover), exported.find("\"value\"", carryover)) << exported;

  ASSERT_EQ(Run({"print", file, "--mode", "draft", "--to", "-"}), kDone) << err_.str();
  const std::string printed = out_.str();
  EXPECT_NE(LineWith(printed, "13 Capital gain or (loss)").find("-3,000.00"), std::string::npos);
  const std::size_t schedule = printed.find("Schedule D  Capital Gains and Losses  1993");
  const std::size_t worksheet = printed.find("Capital Loss Carryover Worksheet");
  ASSERT_NE(schedule, std::string::npos) << printed;
  ASSERT_NE(worksheet, std::string::npos) << printed;
  EXPECT_LT(schedule, worksheet);
  EXPECT_NE(LineWith(printed, " 8 Net short-term capital gain").find("-5,000.00"), std::string::npos);
  EXPECT_NE(LineWith(printed, " 9 Short-term carryover to 1994").find("2,000.00"), std::string::npos);
}

TEST_F(PrintCommandTest, DataOnlyGivesTheValuesWithoutTheFormsText) {
  const std::string file = Save("SMITH", ReturnJson("SMITH", "JOHN Q", "30000"));
  const fs::path target = home_ / "lists" / "smith.txt";
  ASSERT_EQ(Run({"print", file, "--mode", "data", "--to", target.string()}), kDone) << err_.str();
  EXPECT_EQ(out_.str(), file + ": printed into " + target.string() + "\n");
  const std::string printed = ReadAll(target);
  EXPECT_NE(printed.find("JOHN Q"), std::string::npos) << printed;
  EXPECT_NE(printed.find("30,000.00"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Wages, salaries"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Individual Income Tax Return"), std::string::npos) << printed;
}

TEST_F(PrintCommandTest, SeveralReturnsIntoADirectoryGiveAListFileEach) {
  const std::string first = Save("FIRST", ReturnJson("FIRST", "ANN", "10000"));
  const std::string second = Save("SECOND", ReturnJson("SECOND", "BOB", "20000"));
  ASSERT_EQ(Run({"print", "--mode", "draft", first, second, "--to", (home_ / "lists").string()}), kDone)
      << err_.str();
  EXPECT_NE(ReadAll(home_ / "lists" / "FIRST.LDT").find(" ANN "), std::string::npos);
  EXPECT_NE(ReadAll(home_ / "lists" / "SECOND.LDT").find("20,000.00"), std::string::npos);
  EXPECT_EQ(ReadAll(home_ / "lists" / "SECOND.LDT").find(" ANN "), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(home_ / "lists"), fs::directory_iterator()), 2);
}

TEST_F(PrintCommandTest, WithoutATargetTheListFileGoesWhereTheScreenProgramPutsIt) {
  // No options file: the list directory is blank, the current directory of drive C:.
  const std::string file = Save("SMITH", ReturnJson("SMITH", "JOHN Q", "30000"));
  ASSERT_EQ(Run({"print", file, "--mode", "draft"}), kDone) << err_.str();
  const fs::path made = home_ / "SMITH.LDT";
  EXPECT_EQ(out_.str(), file + ": printed into " + made.string() + "\n");
  EXPECT_NE(ReadAll(made).find("JOHN Q"), std::string::npos);
}

TEST_F(PrintCommandTest, TheOptionsOfTheHomeHoldWhereTheCommandSaysNothing) {
  const std::string file = Save("SMITH", ReturnJson("SMITH", "JOHN Q", "30000"));
  {
    Session session(Environment());
    ASSERT_FALSE(session.Start().has_value());
    core::Options& o = session.sys().options;
    o.ListDirectory = "C:\\LISTS";
    o.FormsMode = '2';
    ASSERT_EQ(core::WriteOptions(session.sys().host.files, o), 1);
  }
  const fs::path made = home_ / "lists" / "SMITH.LDT";
  ASSERT_EQ(Run({"print", file}), kDone) << err_.str();
  EXPECT_EQ(out_.str(), file + ": printed into " + made.string() + "\n");
  EXPECT_NE(ReadAll(made).find("JOHN Q"), std::string::npos);
  EXPECT_EQ(ReadAll(made).find("Wages, salaries"), std::string::npos);  // Data Only
  ASSERT_EQ(Run({"print", file, "--mode", "draft"}), kDone) << err_.str();
  EXPECT_NE(ReadAll(made).find("Wages, salaries"), std::string::npos);
}

// Every mode and printer a script asks for is a setting of that run only: the session's
// options and the options file are the same, byte for byte, after each.
TEST_F(PrintCommandTest, EveryModeLeavesTheOptionsInMemoryAndInTheFileAsTheyWere) {
  const std::string file = Save("SMITH", ReturnJson("SMITH", "JOHN Q", "30000"));
  {
    // Settings a script's run overrides: picked forms, pausing, Data Only to disk, several
    // copies, codes set by hand.
    Session session(Environment());
    ASSERT_FALSE(session.Start().has_value());
    core::Options& o = session.sys().options;
    o.ListDirectory = "C:\\LISTS";
    o.PrintScope = '2';
    o.PauseEachPage = 'Y';
    o.ListToDisk = 'Y';
    o.Copies = '3';
    o.CodesState = 'M';
    o.ManualCodes[0] = {27, 64, 0, 0, 0};
    ASSERT_EQ(core::WriteOptions(session.sys().host.files, o), 1);
  }
  const std::string optionsFile = ReadAll(home_ / "FI93.OPT");
  ASSERT_FALSE(optionsFile.empty());

  Session session(Environment());
  ASSERT_FALSE(session.Start().has_value());
  const core::Options before = session.sys().options;
  for (const char* mode : {"draft", "data", "laser", "graphic"}) {
    for (const char* printer : {"1", "5"}) {
      const fs::path made = home_ / "lists" / (std::string(mode) + printer + ".LDT");
      CommandIo io{out_, err_, Environment(), {}};
      ASSERT_EQ(
          PrintCommand(session, {file, "--mode", mode, "--printer", printer, "--to", made.string()}, io),
          kDone)
          << mode << printer << err_.str();
      EXPECT_NE(ReadAll(made).find("JOHN Q"), std::string::npos) << mode << printer;
      EXPECT_TRUE(session.sys().options == before) << mode << printer;
    }
  }
  EXPECT_EQ(ReadAll(home_ / "FI93.OPT"), optionsFile);
}

TEST_F(PrintCommandTest, ThePrinterTypeChoosesTheDriver) {
  const std::string file = Save("SMITH", ReturnJson("SMITH", "JOHN Q", "30000"));
  ASSERT_EQ(Run({"print", file, "--mode", "draft", "--to", "-", "--printer", "1"}), kDone) << err_.str();
  const std::string epson = out_.str();
  ASSERT_EQ(Run({"print", file, "--mode", "draft", "--to", "-", "--printer", "5"}), kDone) << err_.str();
  EXPECT_NE(out_.str(), epson);
  EXPECT_NE(out_.str().find("JOHN Q"), std::string::npos);
}

TEST_F(PrintCommandTest, BadRequestsAreRefusedAndWriteNothing) {
  const std::string file = Save("SMITH", ReturnJson("SMITH", "JOHN Q", "30000"));
  const std::string lists = (home_ / "lists").string();
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"print", file, "--mode", "bold", "--to", lists}, "unknown mode bold (draft, data, laser or graphic)"},
      {{"print", file, "--mode"}, "--mode needs a value"},
      {{"print", file, "--printer", "7", "--to", lists}, "unknown printer type 7"},
      {{"print", file, "--colour", "--to", lists}, "unknown option --colour"},
      {{"print", "--to", lists}, "no return named"},
      {{"print", file, (home_ / "x.txt").string(), "--to", lists}, "not a return file name"},
      {{"print", file, file, "--to", lists + "/ONE.LDT"}, "several returns go into a directory"},
      {{"print", file, file, "--pdf", lists + "/ONE.PDF"}, "--pdf " + lists + "/ONE.PDF: several returns go into a directory"},
      {{"print", file, "--pdf", lists, "--to", lists}, "give one of --to and --pdf, once"},
      {{"print", file, "--pdf", "LPT1"}, "--pdf LPT1: a PDF goes into a file or a directory"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), kBadInput) << c.message;
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    EXPECT_TRUE(out_.str().empty()) << out_.str();
  }
  EXPECT_TRUE(fs::is_empty(home_ / "lists"));
  EXPECT_FALSE(fs::exists(home_ / "SMITH.LDT"));
}

// --pdf: the pages of the same print as the list file, cell for cell, in a PDF of the return;
// or NAME.PDF of each return in a directory.
TEST_F(PrintCommandTest, APdfOfEachReturnShowsItsListFile) {
  const std::string smith = Save("SMITH", ReturnJson("SMITH", "JOHN Q", "30000"));
  const std::string jones = Save("JONES", ReturnJson("JONES", "ANN", "12000"));
  const fs::path list = home_ / "smith.ldt";
  const fs::path pdf = home_ / "smith.pdf";
  ASSERT_EQ(Run({"print", smith, "--mode", "draft", "--to", list.string()}), kDone) << err_.str();
  ASSERT_EQ(Run({"print", smith, "--mode", "draft", "--pdf", pdf.string()}), kDone) << err_.str();
  EXPECT_EQ(out_.str(), smith + ": printed into " + pdf.string() + "\n");
  ASSERT_TRUE(print::testing::PdfIsValid(pdf.string()));
  EXPECT_EQ(print::testing::PdfTextPages(pdf.string()), print::testing::ListFilePages(ReadAll(list)));
  EXPECT_EQ(print::testing::PdfInfo(pdf.string(), "Title"), "SMITH");
  EXPECT_EQ(print::testing::PdfInfo(pdf.string(), "Subject"), "JOHN Q SMITH");

  ASSERT_EQ(Run({"print", smith, jones, "--pdf", (home_ / "lists").string()}), kDone) << err_.str();
  for (const char* name : {"SMITH", "JONES"}) {
    const fs::path made = home_ / "lists" / (std::string(name) + ".PDF");
    EXPECT_TRUE(print::testing::PdfIsValid(made.string())) << name;
    EXPECT_EQ(print::testing::PdfInfo(made.string(), "Title"), name);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(home_ / "lists"), fs::directory_iterator()), 2);
}

TEST_F(PrintCommandTest, AMissingPrintFileOrReturnIsAFileErrorAndLeavesNoListFile) {
  const std::string file = Save("SMITH", ReturnJson("SMITH", "JOHN Q", "30000"));
  const fs::path target = home_ / "lists" / "SMITH.LDT";
  // A program disk without the Graphic print files.
  const fs::path disk = home_ / "disk";
  fs::create_directories(disk);
  for (const auto& entry : fs::directory_iterator(KELVRA_DATA_DIR)) {
    if (entry.path().filename().string().rfind("GX", 0) != 0)
      fs::copy(entry.path(), disk / entry.path().filename());
  }
  drive_ = disk.string();
  EXPECT_EQ(Run({"print", file, "--mode", "graphic", "--to", target.string()}), kFileError);
  EXPECT_EQ(err_.str(), "kelvra print: " + file + ": Print file for form not found (GXF1040.P93)\n");
  EXPECT_FALSE(fs::exists(target));
  const std::string missing = (home_ / "returns" / "NONE.R93").string();
  EXPECT_EQ(Run({"print", missing, "--mode", "draft", "--to", target.string()}), kFileError);
  EXPECT_NE(err_.str().find("NONE.R93: "), std::string::npos) << err_.str();
  EXPECT_FALSE(fs::exists(target));
}

// A return with the business-use and deduction forms (two moves, investment interest, a home
// office on a Schedule C with its Form 4562 line) saved, read back and printed: Draft puts each form's figures on its
// lines, and the other modes print it too.
TEST_F(PrintCommandTest, MovingInterestAndHomeOfficeFormsSaveLoadAndPrintInEveryMode) {
  const std::string file = Save("DEDUCT", R"({"name": "DEDUCT", "copies": [
      {"type": 1, "fields": {"FIRST_NAME": "JOHN Q", "LAST_NAME": "SMITH", "FILING_STATUS": "1", "L8A": "400"}},
      {"form": "Sch A", "parent": {"type": 1, "field": "L34"}, "fields": {"L9A": "5000"}},
      {"form": "3903", "parent": {"form": "Sch A", "field": "L18"}, "fields": {"L1": "60", "L4": "1200", "L6": "100"}},
      {"form": "3903", "parent": {"form": "Sch A", "field": "L18"}, "fields": {"L1": "20", "L4": "300"}},
      {"form": "4952", "parent": {"form": "Sch A", "field": "L11"}, "fields": {"L1_PAID": "1000"}},
      {"form": "Sch C", "parent": {"type": 1, "field": "L12"}, "fields": {"OWNER": "1", "L1": "20000"}},
      {"form": "8829", "parent": {"form": "Sch C", "field": "L30"},
       "fields": {"L1": "200", "L2": "2000", "L19B": "20000", "IN_SERVICE": "06-15-90", "L35": "100000", "L36": "20000"}},
      {"form": "4562 Home", "parent": {"form": "8829", "field": "L40"}}]})");
  ASSERT_EQ(Run({"print", file, "--mode", "draft", "--to", "-"}), kDone) << err_.str();
  const std::string printed = out_.str();
  const std::pair<const char*, const char*> lines[] = {
      {"This is your moving expense deduction", "1,280.00"},  // the first move; the second fails the test
      {"line 3 or 6. See instructions", "400.00"},
      {"to 1994. Subtract line 6 from line 3", "600.00"},
      {"33 from line 32. Enter here and on Schedule C", "2,254.00"},
      {"and on line 28 above", "254.00"},
      {"(g) Depreciation deduction (Form 8829, line 40)", "254.00"},
  };
  for (const auto& [text, value] : lines) {
    // The figure stands on the line itself or on the one below it.
    const std::size_t at = printed.find(text);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(printed.substr(at, 160).find(value), std::string::npos) << text << ": " << printed.substr(at, 160);
  }
  for (const char* mode : {"data", "laser", "graphic"}) {
    const fs::path target = home_ / "lists" / (std::string(mode) + ".out");
    EXPECT_EQ(Run({"print", file, "--mode", mode, "--to", target.string()}), kDone) << mode << ": " << err_.str();
    EXPECT_NE(ReadAll(target).find("2,254.00"), std::string::npos) << mode;
  }
}

TEST_F(PrintCommandTest, ScriptSessionsReadTheFixedClock) {
  Session session(Environment("1994-04-15 10:30"));
  const platform::LocalTime now = session.sys().host.clock.Now();
  EXPECT_EQ(std::vector<int>({now.year, now.month, now.day, now.hour, now.minute}),
            std::vector<int>({1994, 4, 15, 10, 30}));
  out_.str("");
  err_.str("");
  CommandIo io{out_, err_, Environment("tomorrow"), {}};
  EXPECT_EQ(RunSubcommand({"print", "--help"}, io), kBadInput);
  EXPECT_EQ(err_.str(), "kelvra: KELVRA_CLOCK must read YYYY-MM-DD HH:MM, not tomorrow\n");
}

// An early IRA distribution (code 1) of $10,000 brings in the owner's Form 5329: the return
// saves, loads again with the form, and prints it with the 10% tax on line 13 and on Form 1040
// line 51.
TEST_F(PrintCommandTest, AnEarlyDistributionsForm5329IsSavedLoadedAndPrinted) {
  const std::string file = Save("EARLY", R"({"name": "EARLY", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1",
      "L6A": "X", "FIRST_NAME": "ANN", "LAST_NAME": "EARLY"}},
      {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000"}},
      {"form": "1099-R", "fields": {"OWNER": "1", "BOX1": "10000", "BOX7": "1", "IRA_SEP": "X"}}]})");
  ASSERT_EQ(Run({"export", file}), kDone) << err_.str();
  const std::string exported = out_.str();
  EXPECT_NE(exported.find("\"type\": 29,"), std::string::npos) << exported;
  ASSERT_EQ(Run({"print", file, "--mode", "draft", "--to", "-"}), kDone) << err_.str();
  const std::string printed = out_.str();
  EXPECT_NE(printed.find("Form 5329  Additional Taxes Attributable"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "10 Early distributions included").find("10,000.00"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "13 Tax due. Enter 10% of line 12").find("1,000.00"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "ANN EARLY").find("ANN EARLY"), std::string::npos);
  EXPECT_NE(LineWith(printed, "51 Tax on qualified retirement plans").find("1,000.00"), std::string::npos) << printed;
}

// A return with business credits held down by the tentative minimum tax: Form 3800 and the
// Form 6251 the recalculation adds print in each mode, the credit on line 16 and the tentative
// minimum tax on line 27.
TEST_F(PrintCommandTest, TheCreditAndMinimumTaxFormsPrintInEveryMode) {
  const std::string file = Save("CREDIT", R"({"name": "CREDIT", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1",
      "L6A": "X", "FIRST_NAME": "BEN", "LAST_NAME": "CREDIT"}},
      {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "100000"}},
      {"form": "3800", "fields": {"L1D": "20000"}}]})");
  for (const char* mode : {"draft", "data", "laser", "graphic"}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(Run({"print", file, "--mode", mode, "--to", "-"}), kDone) << err_.str();
    const std::string printed = out_.str();
    EXPECT_NE(LineWith(printed, "7,429.00").find("7,429.00"), std::string::npos) << printed;
    EXPECT_NE(LineWith(printed, "17,225.00").find("17,225.00"), std::string::npos) << printed;
    EXPECT_NE(LineWith(printed, "BEN CREDIT").find("BEN CREDIT"), std::string::npos);
  }
  ASSERT_EQ(Run({"print", file, "--mode", "draft", "--to", "-"}), kDone) << err_.str();
  const std::string draft = out_.str();
  EXPECT_NE(LineWith(draft, "Form 1040, line 44 ....").find("7,429.00"), std::string::npos) << draft;
  EXPECT_NE(LineWith(draft, "27 Tentative minimum tax.").find("17,225.00"), std::string::npos) << draft;
}

// A joint return with a Form 2106 for each spouse saved, read back and printed: the taxpayer's
// vehicle at the standard mileage rate and his meals at 80% reach Schedule A line 19, the
// spouse's reimbursements beyond her expenses reach Form 1040 line 7, each form prints with its
// owner's name, and the other modes print the forms too.
TEST_F(PrintCommandTest, EmployeeExpenseFormsOfBothSpousesSaveLoadAndPrintInEveryMode) {
  const std::string file = Save("JOBS", R"({"name": "JOBS", "copies": [{"type": 1, "fields": {"FILING_STATUS": "2",
      "FIRST_NAME": "JOHN", "LAST_NAME": "SMITH", "SPOUSE_FIRST_NAME": "MARY", "L6A": "X", "L6B": "X"}},
      {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "40000"}},
      {"form": "2106", "fields": {"OWNER": "1", "OCCUPATION": "SALESMAN", "L3": "500", "L5": "400",
       "L12_1": "15000", "L13_1": "10000", "L11_1": "01-15-92"}},
      {"form": "2106", "fields": {"OWNER": "2", "OCCUPATION": "NURSE", "L3": "100", "L7A": "300"}}]})");
  ASSERT_EQ(Run({"print", file, "--mode", "draft", "--to", "-"}), kDone) << err_.str();
  const std::string printed = out_.str();
  EXPECT_NE(LineWith(printed, "12 Total miles vehicle was driven").find("15000"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, " 1 Vehicle expense from line 22 or line 29").find("2,800.00"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "   by 80% (.80)").find("320.00"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "Schedule A (Form 1040), line 19 ....").find("3,620.00"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "SALESMAN").find("JOHN SMITH"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "NURSE").find("MARY SMITH"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, " 7 Wages, salaries, tips").find("40,200.00"), std::string::npos) << printed;
  for (const char* mode : {"data", "laser", "graphic"}) {
    const fs::path target = home_ / "lists" / (std::string(mode) + ".out");
    EXPECT_EQ(Run({"print", file, "--mode", mode, "--to", target.string()}), kDone) << mode << ": " << err_.str();
    EXPECT_NE(ReadAll(target).find("3,620.00"), std::string::npos) << mode;
  }
}

// A return with Form 4136 saves, loads and prints the form in Draft and Data Only with each
// fuel's credit at its rate and the total on Form 1040 line 59.
TEST_F(PrintCommandTest, AFuelTaxCreditPrintsForm4136AndLine59) {
  const std::string file = Save("FUEL", R"({"name": "FUEL", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1",
      "L6A": "X", "FIRST_NAME": "FARMER", "LAST_NAME": "JONES"}},
      {"form": "4136", "fields": {"USE_4": "1", "L4_GALLONS_A": "2000", "L4_GALLONS_B": "1000"}}]})");
  ASSERT_EQ(Run({"print", file, "--mode", "draft", "--to", "-"}), kDone) << err_.str();
  const std::string draft = out_.str();
  EXPECT_NE(LineWith(draft, "$.200").find("400.00"), std::string::npos) << draft;
  EXPECT_NE(LineWith(draft, "$.243").find("243.00"), std::string::npos) << draft;
  EXPECT_NE(LineWith(draft, "line 59 (check box b)").find("643.00"), std::string::npos) << draft;
  EXPECT_NE(LineWith(draft, "59 Other payments").find("643.00"), std::string::npos) << draft;
  // Data Only prints the values alone, where the printed form has room for them.
  ASSERT_EQ(Run({"print", file, "--mode", "data", "--to", "-"}), kDone) << err_.str();
  const std::string data = out_.str();
  EXPECT_NE(data.find("400.00"), std::string::npos) << data;
  EXPECT_NE(data.find("643.00"), std::string::npos) << data;
  EXPECT_EQ(data.find("$.243"), std::string::npos) << data;
}

// A return with the recapture worksheet saves, loads and prints it in Draft, with the
// property's recapture and Form 1040 line 49.
TEST_F(PrintCommandTest, TheRecaptureWorksheetPrintsWithLine49) {
  const std::string file = Save("RECAP", R"({"name": "RECAP", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1",
      "L6A": "X", "FIRST_NAME": "ANN", "LAST_NAME": "SOLD"}},
      {"form": "Recapture", "fields": {"DESCRIPTION_1": "LATHE", "PLACED_IN_SERVICE_1": "03/01/85",
       "CEASED_1": "06/30/87", "BASIS_1": "20000", "CLASS_1": "5"}}]})");
  ASSERT_EQ(Run({"print", file, "--mode", "draft", "--to", "-"}), kDone) << err_.str();
  const std::string printed = out_.str();
  EXPECT_NE(LineWith(printed, "LATHE").find("LATHE"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "12 Recapture (8 x 11)").find("1,200.00"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "15 Recapture tax.").find("1,200.00"), std::string::npos) << printed;
  EXPECT_NE(LineWith(printed, "49 Recapture taxes").find("1,200.00"), std::string::npos) << printed;
}

// Foreign income of 20,000.00 with 5,000.00 of foreign taxes: Form 1116 saves, loads and
// prints both its pages in each mode, the credit on line 32 and on Form 1040 line 43.
TEST_F(PrintCommandTest, TheForeignTaxCreditFormSavesLoadsAndPrintsInEveryMode) {
  const std::string file = Save("ABROAD", R"({"name": "ABROAD", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1",
      "L6A": "X", "FIRST_NAME": "AL", "LAST_NAME": "ABROAD"}},
      {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "100000"}},
      {"form": "1116", "fields": {"COUNTRY_A": "FRANCE", "L1_A": "20000", "OTHER_A": "5000"}}]})");
  ASSERT_EQ(Run({"export", file}), kDone) << err_.str();
  EXPECT_NE(out_.str().find("\"type\": 67,"), std::string::npos) << out_.str();
  for (const char* mode : {"draft", "data", "laser", "graphic"}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(Run({"print", file, "--mode", mode, "--to", "-"}), kDone) << err_.str();
    const std::string printed = out_.str();
    EXPECT_NE(LineWith(printed, "FRANCE").find("FRANCE"), std::string::npos) << printed;
    EXPECT_NE(LineWith(printed, "0.2077").find("0.2077"), std::string::npos) << printed;
    EXPECT_NE(LineWith(printed, "AL ABROAD").find("AL ABROAD"), std::string::npos);
  }
  ASSERT_EQ(Run({"print", file, "--mode", "draft", "--to", "-"}), kDone) << err_.str();
  const std::string draft = out_.str();
  EXPECT_NE(LineWith(draft, "Enter here and on Form 1040, line 43 ....").find("5,000.00"), std::string::npos) << draft;
  EXPECT_NE(LineWith(draft, "43 Foreign tax credit").find("5,000.00"), std::string::npos) << draft;
}

}  // namespace
}  // namespace kelvra::cli
