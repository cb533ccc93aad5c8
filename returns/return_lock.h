// The locks of a saved return's name that every program replacing or removing the return's
// file takes: saves, and the file utilities' delete, move, restore and copy over it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/system.h"
#include "platform/name_locks.h"

namespace kelvra::returns {

// The host path of the lock file of a DOS directory; empty when the directory cannot be
// reached.
std::string LockFileOf(platform::DosFileSystem& files, std::string_view directory);

// The lock of the name in a DOS directory; one that locks nothing when the directory cannot
// be reached. lockFile, when given, receives the host path of the directory's lock file.
platform::NameLock LockOfName(platform::DosFileSystem& files, std::string_view directory, std::string_view name,
                              std::string* lockFile = nullptr);

// The write lock of the return's name, held while the scope lasts: programs side by side that
// replace or remove one return do it one after the other. It is the screen program's own lock
// when it has this return open; otherwise a lock of its own. InUseElsewhere when another
// program has the return open for editing: then its file must be neither replaced nor
// removed. Where no lock can be had (a file system without locks) the work goes on unlocked.
class ReturnWriteLock {
 public:
  ReturnWriteLock(core::System& sys, std::string_view directory, std::string_view name);
  ~ReturnWriteLock();
  ReturnWriteLock(const ReturnWriteLock&) = delete;
  ReturnWriteLock& operator=(const ReturnWriteLock&) = delete;
  bool InUseElsewhere() const { return inUse_; }
  bool Held() const { return held_; }
  // Who has the return open elsewhere, when its record tells ("alice@desk3").
  std::optional<std::string> Holder() const { return lock_->OpenLockHolder(); }
  const std::string& LockFile() const { return lockFile_; }

 private:
  std::string lockFile_;
  platform::NameLock own_;
  platform::NameLock* lock_ = nullptr;
  bool held_ = false;
  bool inUse_ = false;
};

// "Return in use by another program." for the return the lock found open elsewhere, with the
// holder after it when its record names one.
void ShowReturnInUse(core::System& sys, const ReturnWriteLock& lock);

}  // namespace kelvra::returns
