#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/name_locks.h"
#include "returns/file_utilities.h"
#include "tests/returns/directory_fixture.h"

namespace kelvra::returns::testing {
namespace {

// Files of the process may grow to a few bytes only while it is in scope, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit small = saved_;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

class FileUtilitiesTest : public DirectoryTest {
 protected:
  FileUtilitiesTest() { SaveReturns({"ANN", "BOB", "CARL"}); }
  std::string Bytes(const std::string& relative) { return tmp.Read(relative); }
};

TEST_F(FileUtilitiesTest, DeletesOnlyAfterYes) {
  // Two marked, and the question declined: nothing goes.
  ASSERT_TRUE(WithKeys("  <Enter>N", [&] { DeleteReturns(sys, list); }));
  EXPECT_TRUE(HostHas("c/TAX/ANN.R93"));
  EXPECT_TRUE(HostHas("c/TAX/BOB.R93"));
  EXPECT_TRUE(sys.options.DirectoryStale);

  ASSERT_TRUE(WithKeys(" <Down> <Enter>Y", [&] { DeleteReturns(sys, list); }));
  EXPECT_FALSE(HostHas("c/TAX/ANN.R93"));
  EXPECT_TRUE(HostHas("c/TAX/BOB.R93"));
  EXPECT_FALSE(HostHas("c/TAX/CARL.R93"));

  // Leaving the list asks nothing and deletes nothing.
  ASSERT_TRUE(WithKeys("<Esc>", [&] { DeleteReturns(sys, list); }));
  EXPECT_TRUE(HostHas("c/TAX/BOB.R93"));
}

TEST_F(FileUtilitiesTest, RestoresBackupsEvenWithTheReturnGone) {
  Save("c/TAX", "ANN.BAK", "ANN BEFORE");
  Save("c/TAX", "ZOE.BAK", "ZOE BEFORE");
  const std::string backup = Bytes("c/TAX/ANN.BAK");
  ASSERT_TRUE(WithKeys("<F9><Enter>", [&] { RestoreBackups(sys, list); }));
  EXPECT_EQ(Bytes("c/TAX/ANN.R93"), backup);
  EXPECT_FALSE(HostHas("c/TAX/ANN.BAK"));
  EXPECT_TRUE(HostHas("c/TAX/ZOE.R93"));
  EXPECT_FALSE(HostHas("c/TAX/ZOE.BAK"));
  EXPECT_TRUE(HostHas("c/TAX/BOB.R93"));
}

TEST_F(FileUtilitiesTest, CopiesAndMovesToAnotherDirectory) {
  tmp.MakeDir("a/SAVED");
  const std::string ann = Bytes("c/TAX/ANN.R93");
  ASSERT_TRUE(WithKeys("<Tab>A:\\SAVED<Enter> <Enter>", [&] { CopyReturns(sys, list, CopyKind::kCopy); }));
  EXPECT_EQ(Bytes("a/SAVED/ANN.R93"), ann);
  EXPECT_TRUE(HostHas("c/TAX/ANN.R93"));

  ASSERT_TRUE(WithKeys("<Tab>A:\\SAVED<Enter><Down> <Enter>", [&] { CopyReturns(sys, list, CopyKind::kMove); }));
  EXPECT_TRUE(HostHas("a/SAVED/BOB.R93"));
  EXPECT_FALSE(HostHas("c/TAX/BOB.R93"));
}

TEST_F(FileUtilitiesTest, MovingOntoTheSameDirectoryLeavesTheReturn) {
  const std::string ann = Bytes("c/TAX/ANN.R93");
  // The screen refuses the same directory for both, and nothing is copied without a target.
  ASSERT_FALSE(WithKeys("<Tab>c:\\tax<Enter>", [&] { CopyReturns(sys, list, CopyKind::kMove); }));
  EXPECT_NE(Row(24).find("TO drive cannot be same as FROM drive"), std::string::npos);
  // Another spelling of the same directory gets past the screen, but each return is its own
  // target and is skipped.
  ASSERT_TRUE(WithKeys("<Tab>C:\\TAX\\<Enter> <Enter>", [&] { CopyReturns(sys, list, CopyKind::kMove); }));
  EXPECT_EQ(Bytes("c/TAX/ANN.R93"), ann);
}

TEST_F(FileUtilitiesTest, AFailedCopyKeepsTheSource) {
  const std::string ann = Bytes("c/TAX/ANN.R93");
  // A write-protected target: the target cannot be made.
  tmp.MakeDir("b/SAVED");
  ASSERT_TRUE(WithKeys("<Tab>B:\\SAVED<Enter> <Enter>", [&] { CopyReturns(sys, list, CopyKind::kMove); }));
  EXPECT_NE(Row(24).find("Can't create tax file"), std::string::npos);
  EXPECT_EQ(Bytes("c/TAX/ANN.R93"), ann);

  // A full disk (files may grow to 10 bytes only): the partial target is deleted.
  tmp.MakeDir("a/FULL");
  Type("<Tab>A:\\FULL<Enter> <Enter>");
  {
    const FileSizeLimit limit(10);
    CopyReturns(sys, list, CopyKind::kMove);
  }
  EXPECT_NE(Row(24).find("Diskette error (probably full)"), std::string::npos);
  EXPECT_EQ(Bytes("c/TAX/ANN.R93"), ann);
  EXPECT_FALSE(HostHas("a/FULL/ANN.R93"));
}

// Another program (the screen program on another desk) has a return open for editing.
class OpenElsewhereTest : public FileUtilitiesTest {
 protected:
  platform::NameLock HoldOpen(const std::string& hostDir, const std::string& name) {
    platform::NameLock lock = platform::NameLock::For(platform::NameLockFileIn(tmp.Sub(hostDir)), name);
    EXPECT_EQ(lock.TakeOpenLock(), platform::NameLock::Result::kDone);
    return lock;
  }
  bool ShowsInUse() { return Row(24).find("Return in use by another program.") != std::string::npos; }
};

TEST_F(OpenElsewhereTest, IsNeitherDeletedNorRestoredOver) {
  Save("c/TAX", "BOB.BAK", "BOB BEFORE");
  const std::string bob = Bytes("c/TAX/BOB.R93");
  platform::NameLock editor = HoldOpen("c/TAX", "BOB");

  // All three marked: the others go, BOB stays with the message.
  ASSERT_TRUE(WithKeys("   <Enter>Y", [&] { DeleteReturns(sys, list); }));
  EXPECT_FALSE(HostHas("c/TAX/ANN.R93"));
  EXPECT_FALSE(HostHas("c/TAX/CARL.R93"));
  EXPECT_EQ(Bytes("c/TAX/BOB.R93"), bob);
  EXPECT_TRUE(ShowsInUse());

  ASSERT_TRUE(WithKeys("<F9><Enter>", [&] { RestoreBackups(sys, list); }));
  EXPECT_EQ(Bytes("c/TAX/BOB.R93"), bob);
  EXPECT_TRUE(HostHas("c/TAX/BOB.BAK"));
  EXPECT_TRUE(ShowsInUse());

  // Once the other program lets it go, the backup comes back.
  editor = platform::NameLock();
  ASSERT_TRUE(WithKeys("<F9><Enter>", [&] { RestoreBackups(sys, list); }));
  EXPECT_FALSE(HostHas("c/TAX/BOB.BAK"));
  EXPECT_NE(Bytes("c/TAX/BOB.R93"), bob);
}

TEST_F(OpenElsewhereTest, IsCopiedButNeitherMovedNorCopiedOver) {
  tmp.MakeDir("a/SAVED");
  const std::string ann = Bytes("c/TAX/ANN.R93");
  const platform::NameLock editor = HoldOpen("c/TAX", "ANN");

  // Reading it is allowed: a copy is made.
  ASSERT_TRUE(WithKeys("<Tab>A:\\SAVED<Enter> <Enter>", [&] { CopyReturns(sys, list, CopyKind::kCopy); }));
  EXPECT_EQ(Bytes("a/SAVED/ANN.R93"), ann);
  std::filesystem::remove(tmp.Sub("a/SAVED/ANN.R93"));

  // Moving it away is not: ANN stays and nothing is made; BOB, marked too, moves.
  ASSERT_TRUE(WithKeys("<Tab>A:\\SAVED<Enter>  <Enter>", [&] { CopyReturns(sys, list, CopyKind::kMove); }));
  EXPECT_EQ(Bytes("c/TAX/ANN.R93"), ann);
  EXPECT_FALSE(HostHas("a/SAVED/ANN.R93"));
  EXPECT_TRUE(HostHas("a/SAVED/BOB.R93"));
  EXPECT_FALSE(HostHas("c/TAX/BOB.R93"));
  EXPECT_TRUE(ShowsInUse());

  // A return open in the target directory is not written over by a copy from elsewhere.
  Save("a/SAVED", "CARL.R93", "CARL ELSEWHERE");
  const std::string theirs = Bytes("a/SAVED/CARL.R93");
  const platform::NameLock other = HoldOpen("a/SAVED", "CARL");
  ASSERT_TRUE(WithKeys("<Tab>A:\\SAVED<Enter><Down> <Enter>", [&] { CopyReturns(sys, list, CopyKind::kCopy); }));
  EXPECT_EQ(Bytes("a/SAVED/CARL.R93"), theirs);
  EXPECT_TRUE(ShowsInUse());
}

}  // namespace
}  // namespace kelvra::returns::testing
