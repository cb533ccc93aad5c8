// Locks on names of a directory, as two programs side by side take them. Each NameLock has an
// open file description of its own, so two of them in one test exclude each other as two
// processes would.
#include "platform/name_locks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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
