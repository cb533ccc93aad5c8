// Locks on names of a directory, as two programs side by side take them. Each NameLock has an
// open file description of its own, so two of them in one test exclude each other as two
// processes would.
#include "platform/name_locks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "tests/platform/temp_dir.h"

namespace kelvra::platform {
namespace {

using testing::TempDir;
using Result = NameLock::Result;

TEST(NameLock, TheOpenLockHasOneHolderAndOthersSeeIt) {
  TempDir tmp;
  const std::string file = NameLockFileIn(tmp.path());
  NameLock editor = NameLock::For(file, "SMITH   ");
  NameLock script = NameLock::For(file, "smith");
  NameLock other = NameLock::For(file, "SMITHS");
  EXPECT_TRUE(editor.Is(file, "smith"));
  EXPECT_FALSE(other.Is(file, "SMITH"));

  EXPECT_EQ(script.TestOpenLock(), Result::kDone);
  ASSERT_EQ(editor.TakeOpenLock(), Result::kDone);
  EXPECT_TRUE(editor.HoldsOpenLock());
  EXPECT_EQ(editor.TestOpenLock(), Result::kDone) << "its own lock is no other holder's";
  EXPECT_EQ(script.TestOpenLock(), Result::kHeldElsewhere);
  EXPECT_EQ(script.TakeOpenLock(), Result::kHeldElsewhere);
  EXPECT_FALSE(script.HoldsOpenLock());
  EXPECT_EQ(other.TestOpenLock(), Result::kDone) << "another name is not locked";
  // Its write lock is free: the open lock keeps others from saving, not from reading.
  EXPECT_EQ(script.TakeWriteLock(), Result::kDone);
  script.ReleaseWriteLock();

  editor = NameLock();  // the return leaves memory
  EXPECT_EQ(script.TestOpenLock(), Result::kDone);
}

TEST(NameLock, ASecondWriterWaitsForTheFirst) {
  TempDir tmp;
  const std::string file = NameLockFileIn(tmp.path());
  NameLock first = NameLock::For(file, "SMITH");
  NameLock second = NameLock::For(file, "SMITH");
  ASSERT_EQ(first.TakeWriteLock(), Result::kDone);
  std::atomic<bool> taken = false;
  std::thread waiter([&] {
    EXPECT_EQ(second.TakeWriteLock(), Result::kDone);
    taken = true;
    second.ReleaseWriteLock();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(taken) << "the second writer went on while the first held the lock";
  first.ReleaseWriteLock();
  waiter.join();
  EXPECT_TRUE(taken);
}

// The holder of the open lock leaves a record that names it for the others, and takes the
// record away with the lock.
TEST(NameLock, TheOpenLockNamesItsHolder) {
  TempDir tmp;
  const std::string file = NameLockFileIn(tmp.path());
  NameLock editor = NameLock::For(file, "smith");
  NameLock script = NameLock::For(file, "SMITH");
  EXPECT_EQ(script.OpenLockHolder(), std::nullopt);
  ASSERT_EQ(editor.TakeOpenLock(), Result::kDone);
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  const std::optional<std::string> holder = script.OpenLockHolder();
  ASSERT_TRUE(holder.has_value());
  EXPECT_NE(holder->find(std::string("@") + host), std::string::npos) << *holder;
  editor = NameLock();
  EXPECT_EQ(script.OpenLockHolder(), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(file + "-SMITH")) << "the record outlived the lock";
}

// Records that name no live holder are not shown: one a killed program left (its process gone
// on this host), one that is not a record, and one too long to be one; bytes that are no
// printable characters are shown as '?'.
TEST(NameLock, RecordsOfNoLiveHolderAreNotShown) {
  TempDir tmp;
  const std::string file = NameLockFileIn(tmp.path());
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  const NameLock reader = NameLock::For(file, "SMITH");
  const auto holderOf = [&](const std::string& record) {
    std::ofstream(file + "-SMITH", std::ios::binary | std::ios::trunc) << record;
    return reader.OpenLockHolder();
  };
  // A process id above any the kernel hands out.
  EXPECT_EQ(holderOf("kelvra 2147483646 alice " + std::string(host) + "\n"), std::nullopt);
  EXPECT_EQ(holderOf("not a record\n"), std::nullopt);
  EXPECT_EQ(holderOf("kelvra 1 alice desk3"), std::nullopt) << "a record cut short";
  EXPECT_EQ(holderOf("kelvra 1 " + std::string(300, 'a') + " desk3\n"), std::nullopt);
  // On another host the process cannot be asked about: the record is believed.
  EXPECT_EQ(holderOf("kelvra 2147483646 al\x1b[2Jice other-host\n"), "al?[2Jice@other-host");
}

TEST(NameLock, WithoutALockFileNothingLocks) {
  NameLock lock = NameLock::For("/nonexistent-dir/.kelvra.lock", "SMITH");
  EXPECT_EQ(lock.TakeWriteLock(), Result::kNoLocks);
  EXPECT_EQ(lock.TakeOpenLock(), Result::kNoLocks);
  EXPECT_EQ(lock.TestOpenLock(), Result::kNoLocks);
  EXPECT_FALSE(lock.Is("/nonexistent-dir/.kelvra.lock", "SMITH"));
  EXPECT_EQ(NameLock().TakeWriteLock(), Result::kNoLocks);
}

}  // namespace
}  // namespace kelvra::platform
