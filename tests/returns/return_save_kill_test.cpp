// A save cut short by the death of the process: whichever step of the .$$$ / .BAK sequence it
// dies before, the return file left on the disk loads, and holds the old return or the new
// one whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "core/new_return.h"
#include "returns/return_reader.h"
#include "returns/return_save.h"
#include "tests/returns/return_fixture.h"

namespace kelvra::returns {
namespace {

using Step = platform::DosFileSystem::Step;

constexpr std::int32_t kOldWages = 5'000'000;
constexpr std::int32_t kNewWages = 7'250'000;

class KilledSaveTest : public testing::ReturnFileTest {
 protected:
  KilledSaveTest() {
    BuildSmallReturn();
    sys.CurrentReturnName = "SMITH   ";
  }

  int Save(ReplaceAnswer answer) {
    return SaveReturnFile(sys, "C:\\TAX", [answer] { return answer; });
  }

  // Saves the new return in a child process that kills itself just before disk step `kill`
  // (counting from 1) of the save. True when it died there; false when the save ended first.
  bool SaveKilledBefore(int kill, ReplaceAnswer answer) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      if (Live(kW2, 1) != 1) ::_exit(2);
      SetNumber(kWages, kNewWages);
      int steps = 0;
      files.SetStepHook([&steps, kill](Step) {
        if (++steps == kill) ::raise(SIGKILL);
      });
      ::_exit(Save(answer) == 1 ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), SIGKILL);
      return true;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the uninterrupted save failed";
    return false;
  }

  // Loads the return file's bytes over a cleared return; the result of the load.
  int Load(const std::string& file) {
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    core::ClearReturnInMemory(sys);
    sys.CurrentReturnName = "SMITH   ";
    return LoadReturnBytes(sys, bytes, [](core::System&) {});
  }
  // The first W-2's wages in the return file on the disk; 0 when it does not load.
  std::int32_t SavedWages() {
    if (!tmp.Exists("c/TAX/SMITH.R93") || Load(tmp.Read("c/TAX/SMITH.R93")) != 1) return 0;
    if (Live(kW2, 1) != 1) return 0;
    return Number(kWages);
  }
};

TEST_F(KilledSaveTest, EveryStepLeavesTheOldReturnOrTheNewOneWhole) {
  ASSERT_EQ(Save(ReplaceAnswer::kDoNotSave), 1);
  const std::string oldFile = tmp.Read("c/TAX/SMITH.R93");
  for (const ReplaceAnswer answer : {ReplaceAnswer::kReplaceKeepingBackup, ReplaceAnswer::kReplaceWithoutBackup}) {
    const bool keep = answer == ReplaceAnswer::kReplaceKeepingBackup;
    SCOPED_TRACE(keep ? "keeping the backup" : "without a backup");
    bool sawOld = false;
    bool sawNew = false;
    int kill = 1;
    for (;; ++kill) {
      // Each child starts from the old return, on the disk and in memory.
      tmp.Write("c/TAX/SMITH.R93", oldFile);
      tmp.Write("c/TAX/SMITH.BAK", "older");
      ASSERT_EQ(Load(oldFile), 1);
      const bool killed = SaveKilledBefore(kill, answer);
      const std::int32_t wages = SavedWages();
      if (!killed) {
        EXPECT_EQ(wages, kNewWages);
        EXPECT_EQ(tmp.Read("c/TAX/SMITH.BAK"), keep ? oldFile : "older");
        EXPECT_FALSE(tmp.Exists("c/TAX/SMITH.$$$"));
        break;
      }
      EXPECT_TRUE(wages == kOldWages || wages == kNewWages) << wages << ", killed before step " << kill;
      sawOld = sawOld || wages == kOldWages;
      sawNew = sawNew || wages == kNewWages;
      ASSERT_LT(kill, 100) << "the save never ends";
    }
    // At least the write, its commit and the replace were each cut off, and the kills fell
    // on both sides of the replace (the steps after it put the current copy back).
    EXPECT_GE(kill, 4);
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
  }
}

}  // namespace
}  // namespace kelvra::returns
