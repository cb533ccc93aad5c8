// A save cut short by the death of the process: whichever step of the save sequence it dies
// before, the return file left on the disk loads and holds the old return or the new one
// whole, and the backup is whole or not made.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <iterator>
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
    int kill = 1;
    for (;; ++kill) {
      // Each child starts from the old return, on the disk and in memory.
      tmp.Write("c/TAX/SMITH.R93", oldFile);
      tmp.Write("c/TAX/SMITH.BAK", "older");
      ASSERT_EQ(Load(oldFile), 1);
      const bool killed = SaveKilledBefore(kill, answer);
      const std::int32_t wages = SavedWages();
      // The backup is the one before or the old return whole, never a part of it.
      const std::string backup = tmp.Read("c/TAX/SMITH.BAK");
      EXPECT_TRUE(backup == "older" || (keep && backup == oldFile))
          << backup.size() << " bytes, killed before step " << kill;
      if (!killed) {
        EXPECT_EQ(wages, kNewWages);
        EXPECT_EQ(backup, keep ? oldFile : "older");
        // What the killed saves left is gone too: only the return, its backup and the lock.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Sub("c/TAX")),
                                std::filesystem::directory_iterator()),
                  3);
        break;
      }
      EXPECT_TRUE(wages == kOldWages || wages == kNewWages) << wages << ", killed before step " << kill;
      sawOld = sawOld || wages == kOldWages;
      ASSERT_LT(kill, 100) << "the save never ends";
    }
    // At least the write, its commit and the replace were each cut off (with a backup, its
    // copy, commit and rename too).
    EXPECT_GE(kill, keep ? 7 : 4);
    EXPECT_TRUE(sawOld);
  }
}

}  // namespace
}  // namespace kelvra::returns
