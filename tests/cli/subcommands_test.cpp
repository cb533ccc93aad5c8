// The sub-commands as a script meets them, run in-process over the real program disk and a
// fresh writable home.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "calc/attached_copies.h"
#include "calc/recalc_driver.h"
#include "cli/field_names.h"
#include "cli/return_files.h"
#include "cli/session.h"
#include "cli/subcommands.h"
#include "core/copy_add.h"
#include "core/copy_selection.h"
#include "core/new_return.h"
#include "forms/f1040_fields.h"
#include "forms/w2_fields.h"
#include "platform/name_locks.h"
#include "returns/return_writer.h"

namespace kelvra::cli {
namespace {

namespace fs = std::filesystem;

class SubcommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("kelvra_cli_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(home_);
    fs::create_directories(home_ / "returns");
  }
  void TearDown() override { fs::remove_all(home_); }

  platform::EnvironmentLookup Environment() const {
    return platform::EnvironmentFrom({{"KELVRA_HOME", home_.string()}, {"KELVRA_DRIVE_B", KELVRA_DATA_DIR}});
  }

  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    CommandIo io{out_, err_, Environment(), {}};
    return RunSubcommand(args, io);
  }

  // A single filer's return written through the return writer as returns/NAME.R93; with
  // recalculated false its computed lines are left as they were before the interest went in.
  fs::path WriteReturn(const std::string& name, bool recalculated) {
    Session session(Environment());
    EXPECT_FALSE(session.Start().has_value());
    core::System& sys = session.sys();
    core::StartNewReturn(sys, 1);
    EXPECT_EQ(sys.screens.MakeScreenCurrent(1), 1);
    const auto data = sys.store.LiveData(1);
    data[forms::f1040::kPlaces[forms::f1040::FILING_STATUS].offset] = '1';
    const std::int32_t interest = 123456;  // $1,234.56
    std::memcpy(&data[forms::f1040::kPlaces[forms::f1040::L8A].offset], &interest, sizeof interest);
    if (recalculated) calc::RecalcReturn(sys);
    const auto dir = session.DriveFor((home_ / "returns").string());
    EXPECT_TRUE(dir.has_value());
    const fs::path file = home_ / "returns" / (name + ".R93");
    EXPECT_EQ(returns::WriteReturn(sys, *dir + name + ".R93"), 1);
    return file;
  }

  // A return with two W-2s, recalculated before the wages of the second were changed, so
  // that only the figures that stand on them are stale.
  fs::path WriteReturnWithStaleSecondJob(const std::string& name) {
    Session session(Environment());
    EXPECT_FALSE(session.Start().has_value());
    core::System& sys = session.sys();
    core::StartNewReturn(sys, 1);
    EXPECT_EQ(sys.screens.MakeScreenCurrent(1), 1);
    sys.store.LiveData(1)[forms::f1040::kPlaces[forms::f1040::FILING_STATUS].offset] = '1';
    const std::uint8_t w2 = forms::w2::kFormType;
    const auto wages = [&sys](int index, std::int32_t cents) {
      ASSERT_EQ(sys.screens.MakeScreenCurrent(w2), 1);
      ASSERT_EQ(core::SelectCopy(sys, w2, index), 1);
      const auto data = sys.store.LiveData(w2);
      data[forms::w2::kPlaces[forms::w2::OWNER].offset] = '1';
      std::memcpy(&data[forms::w2::kPlaces[forms::w2::BOX1].offset], &cents, sizeof cents);
    };
    const int first = calc::AddFormCopy(sys, w2);
    const int second = calc::AddFormCopy(sys, w2);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    wages(first, 2000000);
    wages(second, 1000000);
    calc::RecalcReturn(sys);
    wages(second, 1500000);
    const auto dir = session.DriveFor((home_ / "returns").string());
    EXPECT_EQ(returns::WriteReturn(sys, *dir + name + ".R93"), 1);
    return home_ / "returns" / (name + ".R93");
  }

  fs::path home_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(SubcommandsTest, WordsOnlyFirst) {
  EXPECT_TRUE(IsSubcommand("recalc"));
  EXPECT_TRUE(IsSubcommand("fields"));
  EXPECT_TRUE(IsSubcommand("print"));
  EXPECT_FALSE(IsSubcommand("--recalc"));
  EXPECT_FALSE(IsSubcommand("Recalc"));
}

TEST_F(SubcommandsTest, EachCommandHasItsHelp) {
  for (const char* word : {"recalc", "fields", "export", "import", "print"}) {
    EXPECT_EQ(Run({word, "--help"}), kDone) << word;
    EXPECT_NE(out_.str().find(std::string("Usage: kelvra ") + word), std::string::npos) << out_.str();
  }
  EXPECT_NE(SubcommandUsage().find("kelvra fields FORM"), std::string::npos);
}

TEST_F(SubcommandsTest, BadArgumentsAreBadInput) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"fields"}, "name one form"},
      {{"fields", "W2", "1040"}, "name one form"},
      {{"fields", "99"}, "99: unknown form"},
      {{"fields", "NOSUCH"}, "NOSUCH: unknown form"},
      {{"recalc"}, "no return named"},
      {{"recalc", "--force", "A.R93"}, "unknown option --force"},
      {{"recalc", "toolongname.R93"}, "not a return file name"},
      {{"recalc", "smith.txt"}, "not a return file name"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), kBadInput) << c.args[0];
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
  }
}

TEST_F(SubcommandsTest, FieldsOfForm1040AndW2WithClassesAndLabels) {
  ASSERT_EQ(Run({"fields", "w-2"}), kDone) << err_.str();
  const std::string w2 = out_.str();
  EXPECT_NE(w2.find("# W-2 (type 43"), std::string::npos) << w2;
  EXPECT_NE(w2.find("\nOWNER "), std::string::npos);
  EXPECT_NE(w2.find("\nBOX1                $  1 Wages, tips, other comp\n"), std::string::npos) << w2;
  // Each field named by the words beside it: before an entry, after a check box (with its
  // box number), not the neighbouring box's words, not the form's title.
  const std::pair<const char*, const char*> labelled[] = {
      {"OWNER", "B  Employee (1 taxpayer, 2 spouse)"},
      {"BOX2", "$  2 Federal tax withheld"},
      {"STATUTORY_EMPLOYEE", "B  15 Statutory employee"},
      {"DECEASED", "B  Deceased"},
      {"SUBTOTAL", "B  Subtotal"},
  };
  for (const auto& [name, rest] : labelled) {
    const std::size_t at = w2.find("\n" + std::string(name) + " ");
    ASSERT_NE(at, std::string::npos) << name;
    const std::size_t end = w2.find('\n', at + 1);
    const std::string line = w2.substr(at + 1, end - at - 1);
    EXPECT_EQ(line.substr(line.find_first_not_of(' ', std::strlen(name))), rest) << line;
  }
  ASSERT_EQ(Run({"fields", "43"}), kDone);
  EXPECT_EQ(out_.str(), w2);  // the number and the name list the same form

  ASSERT_EQ(Run({"fields", "1"}), kDone) << err_.str();
  const std::string f1040 = out_.str();
  for (const char* line : {"\nFILING_STATUS ", "\nL7 ", "\nL8A ", "\nDEP_NAME_1 "}) {
    EXPECT_NE(f1040.find(line), std::string::npos) << line;
  }
  // A field of a repeated row has no text beside it: its row stands for it.
  const std::size_t dep = f1040.find("\nDEP_NAME_1 ");
  ASSERT_NE(dep, std::string::npos);
  EXPECT_EQ(f1040.substr(f1040.find('\n', dep + 1) - 7, 7), "  row 1");
  // One line per field after the heading.
  EXPECT_EQ(static_cast<std::size_t>(std::count(f1040.begin(), f1040.end(), '\n')), FieldNamesOf(1).size() + 1);
}

TEST_F(SubcommandsTest, FieldNumbersByName) {
  EXPECT_EQ(FieldNumberOf(1, "L8A"), forms::f1040::L8A);
  EXPECT_EQ(FieldNumberOf(1, "l8a"), -1);
  EXPECT_EQ(FieldNumberOf(0, "L8A"), -1);
  EXPECT_TRUE(FieldNamesOf(77).empty());
}

TEST_F(SubcommandsTest, CheckPassesAnUpToDateReturn) {
  const fs::path file = WriteReturn("CURRENT", true);
  const auto bytes = fs::file_size(file);
  EXPECT_EQ(Run({"recalc", "--check", file.string()}), kDone) << out_.str() << err_.str();
  EXPECT_EQ(out_.str(), file.string() + ": up to date\n");
  EXPECT_EQ(fs::file_size(file), bytes);
  EXPECT_FALSE(fs::exists(home_ / "returns" / "CURRENT.BAK"));
}

TEST_F(SubcommandsTest, CheckNamesTheLinesOfAnOutdatedReturnAndRecalcBringsItUpToDate) {
  const fs::path file = WriteReturn("STALE", false);
  const auto before = fs::last_write_time(file);
  EXPECT_EQ(Run({"recalc", "--check", file.string()}), kCheckFailed) << err_.str();
  const std::string report = out_.str();
  EXPECT_NE(report.find(file.string() + ": out of date\n  1040: "), std::string::npos) << report;
  EXPECT_NE(report.find(" L23 "), std::string::npos) << report;  // total income takes the interest
  EXPECT_EQ(report.find(" L8A "), std::string::npos) << report;  // the entry itself stays
  EXPECT_EQ(fs::last_write_time(file), before);                  // --check saves nothing

  EXPECT_EQ(Run({"recalc", file.string()}), kDone) << err_.str();
  EXPECT_EQ(out_.str(), file.string() + ": recalculated and saved\n");
  EXPECT_TRUE(fs::exists(home_ / "returns" / "STALE.BAK"));
  EXPECT_EQ(Run({"recalc", "--check", file.string()}), kDone) << out_.str();
}

// Two W-2s at the largest entry: the wages and withholding they add up to are too large to keep.
TEST_F(SubcommandsTest, CheckNamesTheFiguresTooLargeToKeep) {
  const fs::path json = home_ / "big.json";
  std::ofstream(json) << R"({"name": "BIG", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
      {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "21474836.46", "BOX2": "21474836.46"}},
      {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "21474836.46", "BOX2": "21474836.46"}}]})";
  ASSERT_EQ(Run({"import", json.string()}), kDone) << err_.str();
  const fs::path file = home_ / "BIG.R93";
  EXPECT_EQ(Run({"recalc", "--check", file.string()}), kCheckFailed) << err_.str();
  const std::string report = out_.str();
  EXPECT_NE(report.find(file.string() + ": up to date\n" + file.string() + ": figures too large to keep\n  1040: "),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(" L7 "), std::string::npos) << report;
  EXPECT_NE(report.find(" L60"), std::string::npos) << report;  // never wrapped below zero
  EXPECT_EQ(Run({"recalc", file.string()}), kDone) << err_.str();
  EXPECT_NE(err_.str().find(": too large to keep: 1040: "), std::string::npos) << err_.str();
}

// An early distribution calls for Form 5329 and capital gain distributions above the 28%
// bracket for Schedule D: the calculation adds both, and both are saved with the return.
TEST_F(SubcommandsTest, TheCalculationAddsScheduleDAndForm5329AndSavesThem) {
  const fs::path json = home_ / "noscreen.json";
  std::ofstream(json) << R"({"name": "NOSCREEN", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
      {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "90000"}},
      {"type": 44, "fields": {"OWNER": "1", "BOX1": "5000", "BOX7": "1"}},
      {"type": 4, "fields": {}},
      {"type": 71, "parent": {"type": 4, "copy": 1, "field": "DIV_LIST"},
       "fields": {"PAYER_1": "FUND", "OWNER_1": "1", "GROSS_1": "3000", "CAPITAL_GAIN_1": "3000"}}]})";
  ASSERT_EQ(Run({"import", json.string()}), kDone) << err_.str();
  const fs::path file = home_ / "NOSCREEN.R93";
  EXPECT_EQ(Run({"recalc", file.string()}), kDone) << err_.str();
  ASSERT_EQ(Run({"export", file.string()}), kDone) << err_.str();
  const std::string exported = out_.str();
  EXPECT_NE(exported.find("\"type\": 7,"), std::string::npos) << exported;   // Schedule D
  EXPECT_NE(exported.find("\"type\": 29,"), std::string::npos) << exported;  // Form 5329
  EXPECT_NE(exported.find("\"type\": 44,"), std::string::npos) << exported;
}

// A copy whose form has no screen (one an older program added) cannot be written: the save
// names the form, and everything else of the return is saved and loads again.
TEST_F(SubcommandsTest, ASaveWritesAllButTheFormThatHasNoScreenAndNamesIt) {
  const fs::path file = WriteReturnWithStaleSecondJob("PARTLY");
  {
    Session session(Environment());
    ASSERT_FALSE(session.Start().has_value());
    core::System& sys = session.sys();
    std::string error;
    const std::optional<ReturnPath> path = SplitReturnPath(file.string(), error);
    ASSERT_TRUE(path.has_value()) << error;
    ASSERT_EQ(LoadReturnFile(session, *path).exitCode, 0);
    const auto dir = session.DriveFor((home_ / "returns").string());
    ASSERT_TRUE(dir.has_value());
    constexpr std::uint8_t kClientInformation = 68;
    ASSERT_EQ(sys.forms[kClientInformation].ScreenOffset, 0) << "the client form has a screen now: pick another form";
    ASSERT_GT(core::AddFormCopy(sys, kClientInformation, 0, forms::f1040::CLIENT_INFO, forms::f1040::CLIENT_INFO), 0);
    session.ClearMessage();
    EXPECT_EQ(returns::WriteReturn(sys, *dir + "PARTLY.R93"), 1);
    EXPECT_NE(session.MessageLine().find("Form not saved, it has no screen: Client"), std::string::npos)
        << session.MessageLine();
  }
  EXPECT_EQ(Run({"export", file.string()}), kDone) << err_.str();
  const std::string exported = out_.str();
  EXPECT_NE(exported.find("\"value\": \"15000.00\""), std::string::npos) << exported;  // the second W-2
  EXPECT_EQ(exported.find("\"type\": 68,"), std::string::npos) << exported;
}

TEST_F(SubcommandsTest, CheckComparesEachCopyWithItself) {
  const fs::path file = WriteReturnWithStaleSecondJob("TWOJOBS");
  EXPECT_EQ(Run({"recalc", "--check", file.string()}), kCheckFailed) << err_.str();
  const std::string report = out_.str();
  EXPECT_NE(report.find("\n  1040: "), std::string::npos) << report;
  EXPECT_NE(report.find(" L7 "), std::string::npos) << report;  // the wages of both jobs
  EXPECT_EQ(report.find("W-2 copy 1"), std::string::npos) << report;  // the first job is as it was
  EXPECT_NE(report.find("\n  W-2 copy 2: BOX3 "), std::string::npos) << report;  // box 3 follows box 1
  EXPECT_EQ(Run({"recalc", file.string()}), kDone) << err_.str();
  EXPECT_EQ(Run({"recalc", "--check", file.string()}), kDone) << out_.str();
}

TEST_F(SubcommandsTest, MissingAndBrokenFilesAndTheWorstCodeWins) {
  const fs::path good = WriteReturn("GOOD", true);
  const fs::path broken = home_ / "returns" / "BROKEN.R93";
  std::ofstream(broken, std::ios::binary) << "\x05\x00garbage";
  const fs::path missing = home_ / "returns" / "NONE.R93";
  EXPECT_EQ(Run({"recalc", "--check", good.string(), broken.string()}), kBadInput) << err_.str();
  EXPECT_NE(err_.str().find("BROKEN.R93: Error loading tax return"), std::string::npos) << err_.str();
  EXPECT_NE(out_.str().find("GOOD.R93: up to date"), std::string::npos);
  EXPECT_EQ(Run({"recalc", "--check", missing.string(), broken.string()}), kFileError) << err_.str();
  EXPECT_NE(err_.str().find("NONE.R93: file not found"), std::string::npos) << err_.str();
}

// Anything in a return's place that is not a plain file is refused at once, with exit code 3
// and without being opened (a FIFO would block the read forever); the export that follows
// shows the command went on.
TEST_F(SubcommandsTest, AFifoOrDirectoryNamedAsAReturnIsRefusedWithoutBlocking) {
  const fs::path good = WriteReturn("GOOD", true);
  ASSERT_EQ(::mkfifo((home_ / "returns" / "PIPE.R93").c_str(), 0600), 0);
  fs::create_directory(home_ / "returns" / "DIR.R93");
  for (const char* name : {"PIPE.R93", "DIR.R93"}) {
    const std::string file = (home_ / "returns" / name).string();
    for (const char* command : {"export", "recalc"}) {
      EXPECT_EQ(Run({command, file}), kFileError) << command << " " << name << ": " << err_.str();
      EXPECT_NE(err_.str().find(std::string(name) + ": not a regular file"), std::string::npos) << err_.str();
    }
  }
  EXPECT_EQ(Run({"recalc", "--check", (home_ / "returns" / "PIPE.R93").string(), good.string()}), kFileError);
  EXPECT_NE(out_.str().find("GOOD.R93: up to date"), std::string::npos) << out_.str();
}

// A return the screen program has open is not replaced by a script's recalc: the script is
// told why (exit code 3) and the file stays as it was; reading it is allowed all the same.
TEST_F(SubcommandsTest, ARecalcOfAReturnOpenInTheScreenProgramIsRefused) {
  const fs::path file = WriteReturn("STALE", false);
  std::ifstream in(file, std::ios::binary);
  const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  platform::NameLock editor = platform::NameLock::For(platform::NameLockFileIn((home_ / "returns").string()), "STALE");
  ASSERT_EQ(editor.TakeOpenLock(), platform::NameLock::Result::kDone);
  EXPECT_EQ(Run({"recalc", file.string()}), kFileError);
  EXPECT_NE(err_.str().find("STALE.R93: Return in use by another program."), std::string::npos) << err_.str();
  std::ifstream again(file, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), before);
  EXPECT_FALSE(fs::exists(home_ / "returns" / "STALE.BAK"));
  EXPECT_EQ(Run({"recalc", "--check", file.string()}), kCheckFailed) << err_.str();
  editor = platform::NameLock();
  EXPECT_EQ(Run({"recalc", file.string()}), kDone) << err_.str();
}

// A command over returns in more directories than there are drive letters: each directory's
// letter is given back after its return, so every one is handled.
TEST_F(SubcommandsTest, ReturnsInFortyDirectoriesAllGetADrive) {
  const fs::path source = WriteReturn("A", false);
  std::vector<std::string> args = {"recalc"};
  for (int i = 1; i <= 40; ++i) {
    const fs::path dir = home_ / ("d" + std::to_string(i));
    fs::create_directory(dir);
    fs::copy_file(source, dir / "A.R93");
    args.push_back((dir / "A.R93").string());
  }
  EXPECT_EQ(Run(args), kDone) << err_.str();
  args[0] = "--check";
  args.insert(args.begin(), "recalc");
  EXPECT_EQ(Run(args), kDone) << err_.str();
  EXPECT_NE(out_.str().find("d40/A.R93: up to date"), std::string::npos) << out_.str();
}

}  // namespace
}  // namespace kelvra::cli
