// Saving a return: the temporary file and .BAK sequence, the locks of programs side by side,
// what a failed write leaves, and the names and directories that are refused or completed.
#include "returns/return_save.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/name_locks.h"
#include "returns/return_writer.h"
#include "tests/platform/file_size_limit.h"
#include "tests/returns/return_fixture.h"

namespace kelvra::returns {
namespace {

using testing::GoldenBytes;
using testing::ReturnFileTest;

class SaveTest : public ReturnFileTest {
 protected:
  SaveTest() {
    BuildSmallReturn();
    sys.CurrentReturnName = "SMITH   ";
  }

  int Save(ReplaceAnswer answer) {
    return SaveReturnFile(sys, "C:\\TAX", [this, answer] {
      ++questions;
      return answer;
    });
  }
  // A save whose write fails part way: the host lets no file grow past 2000 bytes, which the
  // work file the save parks copies in stays below and the return file does not.
  int SaveOnAFullDisk(ReplaceAnswer answer) {
    return platform::testing::WithFileSizeLimit(2000, [this, answer] { return Save(answer); });
  }
  // The message row holds the message from column 3.
  bool Shows(const std::string& message) { return MessageRow().substr(2, message.size()) == message; }
  std::string Saved() { return tmp.Read("c/TAX/SMITH.R93"); }
  std::string Golden() {
    const std::vector<std::uint8_t> bytes = GoldenBytes("small_return.hex");
    return {bytes.begin(), bytes.end()};
  }

  // The save's temporary files (SMITH.$ and two more characters) left in the directory.
  int TemporaryFiles() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tmp.Sub("c/TAX"))) {
      count += entry.path().filename().string().rfind("SMITH.$", 0) == 0 ? 1 : 0;
    }
    return count;
  }
  // The lock another program side by side takes on SMITH in C:\TAX.
  platform::NameLock OtherProgramsLock() {
    return platform::NameLock::For(platform::NameLockFileIn(tmp.Sub("c/TAX")), "SMITH");
  }

  int questions = 0;
};

TEST_F(SaveTest, ANewReturnIsSavedWithoutAQuestion) {
  sys.ReturnUnchanged = 0;
  ASSERT_EQ(Save(ReplaceAnswer::kDoNotSave), 1);
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(Saved(), Golden());
  EXPECT_EQ(TemporaryFiles(), 0);
  EXPECT_FALSE(tmp.Exists("c/TAX/SMITH.BAK"));
  EXPECT_EQ(sys.ReturnUnchanged, 1);
  // The main form was current before the save walked the W-2s, and is again.
  EXPECT_EQ(sys.screens.CurrentScreenType, 1);
  EXPECT_EQ(Number(7), 123'456);
}

TEST_F(SaveTest, AnExistingReturnIsReplacedAsThePreparerAnswers) {
  struct Case {
    ReplaceAnswer answer;
    int result;
    const char* r93;
    const char* bak;
  };
  const std::string golden = Golden();
  for (const Case& c : {Case{ReplaceAnswer::kReplaceKeepingBackup, 1, nullptr, "old"},
                        Case{ReplaceAnswer::kReplaceWithoutBackup, 1, nullptr, "older"},
                        Case{ReplaceAnswer::kDoNotSave, 0, "old", "older"}}) {
    tmp.Write("c/TAX/SMITH.R93", "old");
    tmp.Write("c/TAX/SMITH.BAK", "older");
    questions = 0;
    EXPECT_EQ(Save(c.answer), c.result);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Saved(), c.r93 != nullptr ? std::string(c.r93) : golden);
    EXPECT_EQ(tmp.Read("c/TAX/SMITH.BAK"), c.bak);
    EXPECT_EQ(TemporaryFiles(), 0);
  }
}

// A save commits what a crash must find whole and no more: the new file and its directory;
// with a backup also the copy that becomes it, the directory committed once for both names.
TEST_F(SaveTest, ASaveCommitsTheFileAndItsDirectoryOnce) {
  for (const auto& [answer, commits] : {std::pair{ReplaceAnswer::kReplaceWithoutBackup, 2},
                                        std::pair{ReplaceAnswer::kReplaceKeepingBackup, 3}}) {
    tmp.Write("c/TAX/SMITH.R93", "old");
    int made = 0;
    files.SetStepHook([&made](platform::DosFileSystem::Step step) {
      if (step == platform::DosFileSystem::Step::kCommit) ++made;
    });
    EXPECT_EQ(Save(answer), 1);
    files.SetStepHook({});
    EXPECT_EQ(made, commits);
  }
  EXPECT_EQ(tmp.Read("c/TAX/SMITH.BAK"), "old");
}

// A failed write never touches the old return or its backup, whatever the answer.
TEST_F(SaveTest, AFailedWriteLeavesTheOldReturnWhole) {
  for (const ReplaceAnswer answer : {ReplaceAnswer::kReplaceKeepingBackup, ReplaceAnswer::kReplaceWithoutBackup}) {
    tmp.Write("c/TAX/SMITH.R93", "old");
    tmp.Write("c/TAX/SMITH.BAK", "older");
    sys.ReturnUnchanged = 0;
    EXPECT_EQ(SaveOnAFullDisk(answer), 0);
    EXPECT_EQ(Saved(), "old");
    EXPECT_EQ(tmp.Read("c/TAX/SMITH.BAK"), "older");
    EXPECT_EQ(TemporaryFiles(), 0);
    EXPECT_EQ(sys.ReturnUnchanged, 0);
    EXPECT_TRUE(Shows("Diskette error (probably full)"));
  }
  EXPECT_EQ(Number(7), 123'456) << "the return in memory is unchanged";
}

// The new return fits on the disk but the backup of the bigger old one does not: the disk is
// full, and the old return stays whole with no backup made.
TEST_F(SaveTest, ABackupTheDiskCannotHoldIsADisketteError) {
  const std::size_t fits = Golden().size() + 64;
  const std::string old(fits + 1000, 'x');
  tmp.Write("c/TAX/SMITH.R93", old);
  EXPECT_EQ(platform::testing::WithFileSizeLimit(fits, [this] { return Save(ReplaceAnswer::kReplaceKeepingBackup); }),
            0);
  EXPECT_EQ(Saved(), old);
  EXPECT_FALSE(std::filesystem::exists(tmp.Sub("c/TAX/SMITH.BAK")));
  EXPECT_EQ(TemporaryFiles(), 0);
  EXPECT_TRUE(Shows("Diskette error (probably full)")) << MessageRow();
}

TEST_F(SaveTest, AFileThatCannotBeCreatedIsAnInvalidFilename) {
  EXPECT_EQ(SaveReturnFile(sys, "C:\\TAX\\NOSUCH", [] { return ReplaceAnswer::kReplaceKeepingBackup; }), 0);
  EXPECT_TRUE(Shows("Invalid filename"));
}

// Another program has the return open for editing: the save is refused with the reason, the
// file stays as it was and the return in memory keeps its work. The program that holds the
// return open saves it as often as it likes, and once the holder lets go anyone may.
TEST_F(SaveTest, AReturnOpenInAnotherProgramIsNotReplaced) {
  tmp.Write("c/TAX/SMITH.R93", "old");
  platform::NameLock editor = OtherProgramsLock();
  ASSERT_EQ(editor.TakeOpenLock(), platform::NameLock::Result::kDone);
  sys.ReturnUnchanged = 0;
  EXPECT_EQ(Save(ReplaceAnswer::kReplaceKeepingBackup), 0);
  EXPECT_TRUE(Shows("Return in use by another program."));
  // The holder's record names it after the message: the user and the machine.
  EXPECT_NE(MessageRow().find("program. ("), std::string::npos) << MessageRow();
  EXPECT_NE(MessageRow().find("@"), std::string::npos) << MessageRow();
  EXPECT_EQ(Saved(), "old");
  EXPECT_FALSE(tmp.Exists("c/TAX/SMITH.BAK"));
  EXPECT_EQ(TemporaryFiles(), 0);
  EXPECT_EQ(sys.ReturnUnchanged, 0);
  EXPECT_EQ(Number(7), 123'456);

  // The same return saved as the holder: this program now has it open, the other does not.
  editor = platform::NameLock();
  HoldReturnOpen(sys, "C:\\TAX");
  EXPECT_EQ(OtherProgramsLock().TestOpenLock(), platform::NameLock::Result::kHeldElsewhere);
  EXPECT_EQ(Save(ReplaceAnswer::kReplaceWithoutBackup), 1);
  EXPECT_EQ(Saved(), Golden());
  platform::NameLock script = OtherProgramsLock();
  EXPECT_EQ(script.TakeOpenLock(), platform::NameLock::Result::kHeldElsewhere);
  sys.openReturn = platform::NameLock();
  EXPECT_EQ(script.TakeOpenLock(), platform::NameLock::Result::kDone);
}

// Loading for editing waits for a save of the return under way, and keeps the return's open
// lock only when the load succeeded and nobody else has it.
TEST_F(SaveTest, ReadingForEditingWaitsForASaveAndTakesTheOpenLock) {
  platform::NameLock saver = OtherProgramsLock();
  ASSERT_EQ(saver.TakeWriteLock(), platform::NameLock::Result::kDone);
  std::atomic<bool> saved = false;
  std::thread save([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    saved = true;
    saver.ReleaseWriteLock();
  });
  EXPECT_EQ(ReadReturnForEditing(sys, "C:\\TAX", [&saved](core::System&) { return saved ? 1 : 0; }), 1);
  save.join();
  EXPECT_TRUE(sys.openReturn.HoldsOpenLock());
  EXPECT_EQ(OtherProgramsLock().TestOpenLock(), platform::NameLock::Result::kHeldElsewhere);
  EXPECT_EQ(ReadReturnForEditing(sys, "C:\\TAX", [](core::System&) { return 0; }), 0);
  EXPECT_FALSE(sys.openReturn.HoldsOpenLock());
  EXPECT_EQ(OtherProgramsLock().TestOpenLock(), platform::NameLock::Result::kDone);
}

TEST_F(SaveTest, AnUnreachableDirectoryIsADiskDriveError) {
  EXPECT_EQ(SaveReturnFile(sys, "D:\\", [] { return ReplaceAnswer::kReplaceWithoutBackup; }), 0);
  EXPECT_TRUE(Shows("Disk drive error"));
}

TEST_F(SaveTest, NamesThatWouldLeaveTheDirectoryAreRefused) {
  tmp.MakeDir("c/OTHER");
  for (const char* name : {"..\\OTHER", "../OTHER", "C:SMITH", "A.B", "..", "        ", "SMITH*", "NINECHARS"}) {
    sys.CurrentReturnName = name;
    EXPECT_EQ(Save(ReplaceAnswer::kReplaceWithoutBackup), 0) << name;
    EXPECT_TRUE(Shows("Invalid filename")) << name;
  }
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Sub("c/OTHER")));
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Sub("c/TAX")));
  for (const char* name : {"SMITH   ", "smith", "J SMITH", "A1_$~!"}) EXPECT_TRUE(IsPlainReturnName(name)) << name;
}

TEST(SaveDirectory, ABareDriveBecomesItsRoot) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"A", "A:\\"}, {"C:   ", "C:\\"}, {"C:\\", "C:\\"}, {"C:\\TAX   ", "C:\\TAX"}, {"", ""}};
  for (const auto& [typed, used] : cases) EXPECT_EQ(SaveDirectoryPath(typed), used) << typed;
}

}  // namespace
}  // namespace kelvra::returns
