// Returns saved before the return-wide block was declared as data (golden/*.R93, imported from
// the JSON beside them and recalculated, as the program saved them then) load, recalculate and
// save again to the same bytes: the figures every form published stay where saved returns
// keep them. A file that differs here means a slot of the block moved or a computation changed;
// the second needs new fixtures made by the same two commands, the first a block that keeps
// its old offsets.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "cli/subcommands.h"
#include "platform/environment.h"
#include "tests/platform/file_contents.h"

namespace kelvra::cli {
namespace {

namespace fs = std::filesystem;

class SavedReturnsGolden : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("kelvra_golden_" + std::to_string(::getpid()) + "_" + GetParam());
    fs::remove_all(home_);
    fs::create_directories(home_);
  }
  void TearDown() override { fs::remove_all(home_); }

  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    CommandIo io{out_, err_,
                 platform::EnvironmentFrom({{"KELVRA_HOME", home_.string()}, {"KELVRA_DRIVE_B", KELVRA_DATA_DIR},
                                            {"KELVRA_CLOCK", "1994-03-15T10:00:00"}}),
                 {}};
    return RunSubcommand(args, io);
  }

  fs::path home_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_P(SavedReturnsGolden, LoadsAndRecalculatesToTheSameBytes) {
  const fs::path golden = fs::path(KELVRA_GOLDEN_DIR) / (std::string(GetParam()) + ".R93");
  const fs::path file = home_ / golden.filename();
  fs::copy_file(golden, file);
  ASSERT_EQ(Run({"recalc", "--check", file.string()}), kDone) << out_.str() << err_.str();
  ASSERT_EQ(Run({"recalc", file.string()}), kDone) << err_.str();
  EXPECT_EQ(kelvra::testing::ReadAll(file.string()), kelvra::testing::ReadAll(golden.string()));
}

// A joint return with wages, a pension, gambling winnings, a business with its
// self-employment tax, unreported tips and interest and dividend lists; a head of household
// with two qualifying children and the earned income credit.
INSTANTIATE_TEST_SUITE_P(Returns, SavedReturnsGolden, ::testing::Values("WIDE", "EICKIDS"));

}  // namespace
}  // namespace kelvra::cli
