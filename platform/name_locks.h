// Advisory locks that programs side by side on one directory take on the names of its files:
// byte ranges of one lock file in that directory, locked with fcntl through an open file
// description. Such locks also hold on network file systems; two holders in one process
// exclude each other as two processes do; and closing some other descriptor of the lock file
// releases nothing. Each name has two locks:
// - the write lock, held while a program replaces the name's file or reads it to open it for
//   editing; whoever wants it waits until it is free;
// - the open lock, held while a program has the file open for editing; it is never waited
//   for: a program that finds it held elsewhere must not replace the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvra::platform {

class NameLock {
 public:
  enum class Result {
    kDone,           // taken (or, for a test, free)
    kHeldElsewhere,  // another holder has it
    kNoLocks,        // no lock file could be opened, or its file system keeps no locks
  };

  NameLock() = default;
  NameLock(NameLock&& other) noexcept;
  NameLock& operator=(NameLock&& other) noexcept;
  NameLock(const NameLock&) = delete;
  NameLock& operator=(const NameLock&) = delete;
  ~NameLock();  // every lock it holds is released

  // The locks of name (case does not matter; at most eight characters count) in the lock
  // file at the host path lockFile, which is created when missing. A lock file that cannot
  // be opened for writing (a read-only directory) gives a NameLock that answers kNoLocks.
  static NameLock For(const std::string& lockFile, std::string_view name);

  // True when this is the lock of that name in that lock file and it can lock.
  bool Is(const std::string& lockFile, std::string_view name) const;

  Result TakeWriteLock();
  void ReleaseWriteLock();
  // Taken, it also leaves the record of who holds it beside the lock file (removed when the
  // lock is released), so that the others can name the holder.
  Result TakeOpenLock();
  // kHeldElsewhere when another holder has the name open; kDone when nobody else has.
  Result TestOpenLock() const;
  // Who holds the open lock, as its record names the holder ("alice@desk3"); nothing when no
  // record tells (none was written, or its program is gone).
  std::optional<std::string> OpenLockHolder() const;
  bool HoldsOpenLock() const { return holdsOpen_; }

 private:
  std::int64_t Slot(int which) const;
  std::string HolderRecord() const;
  void Release();

  int fd_ = -1;
  std::string file_;
  std::string name_;
  std::uint64_t key_ = 0;
  bool holdsOpen_ = false;
};

// A lock a program holds on a file of its own (its work file) for as long as it uses it, so
// that a program started later can tell the files of programs that are gone (killed, or on
// a machine that went down) from those still in use, and clear them away.
class FileClaim {
 public:
  FileClaim() = default;
  FileClaim(FileClaim&& other) noexcept;
  FileClaim& operator=(FileClaim&& other) noexcept;
  FileClaim(const FileClaim&) = delete;
  FileClaim& operator=(const FileClaim&) = delete;
  ~FileClaim();  // the claim ends

  // Locks the whole file at the host path; a claim that holds nothing when it cannot.
  static FileClaim Take(const std::string& hostPath);
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// True for a plain file that no program claims and that has not changed for at least
// minimumAgeSeconds (a file just made is claimed a moment later). False when it cannot be
// told, or on a file system that keeps no locks.
bool IsAbandonedFile(const std::string& hostPath, int minimumAgeSeconds);

// The host name of the lock file in a directory: hidden, and no DOS name, so that no list of
// the program's files ever shows it. It stays once made (deleting a lock file that others may
// have open would let two holders lock two different files).
inline constexpr std::string_view kNameLockFile = ".kelvra.lock";

// The lock file of a host directory.
std::string NameLockFileIn(const std::string& hostDirectory);

}  // namespace kelvra::platform
