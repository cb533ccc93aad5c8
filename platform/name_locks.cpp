#include "platform/name_locks.h"

#include "platform/lock_holder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <ctime>
#include <utility>

namespace kelvra::platform {
namespace {

constexpr int kWriteSlot = 0;
constexpr int kOpenSlot = 1;
constexpr std::size_t kNameChars = 8;

// Each name gets a place of its own in the lock file: its upper-case characters, seven bits
// each, make a number below 2^56, and the name's two locks are the two bytes at twice that
// number (byte-range locks need no bytes in the file).
std::uint64_t NameKey(std::string_view name) {
  std::uint64_t key = 0;
  std::size_t used = 0;
  for (const char c : name) {
    if (c == ' ' || used == kNameChars) continue;
    key = key << 7 | (static_cast<std::uint64_t>(std::toupper(static_cast<unsigned char>(c))) & 0x7F);
    ++used;
  }
  return key;  // no name character is 0, so no two names share a number
}

std::string Upper(std::string_view name) {
  std::string out;
  for (const char c : name) {
    if (c != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out.substr(0, kNameChars);
}

// fcntl on one byte through the open file description; EINTR is retried.
int LockByte(int fd, int command, short type, std::int64_t at, struct flock* result = nullptr) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(at);
  lock.l_len = 1;
  int rc = 0;
  while ((rc = ::fcntl(fd, command, &lock)) != 0 && errno == EINTR) {
  }
  if (result != nullptr) *result = lock;
  return rc;
}

// Locks (or, with test, asks about) the whole file through the descriptor.
int LockWholeFile(int fd, int command, struct flock* result = nullptr) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  int rc = 0;
  while ((rc = ::fcntl(fd, command, &lock)) != 0 && errno == EINTR) {
  }
  if (result != nullptr) *result = lock;
  return rc;
}

NameLock::Result Failure() {
  return errno == EAGAIN || errno == EACCES ? NameLock::Result::kHeldElsewhere : NameLock::Result::kNoLocks;
}

}  // namespace

FileClaim::FileClaim(FileClaim&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileClaim& FileClaim::operator=(FileClaim&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileClaim::~FileClaim() {
  if (fd_ >= 0) ::close(fd_);
}

FileClaim FileClaim::Take(const std::string& hostPath) {
  FileClaim claim;
  const int fd = ::open(hostPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return claim;
  if (LockWholeFile(fd, F_OFD_SETLK) != 0) {
    ::close(fd);
    return claim;
  }
  claim.fd_ = fd;
  return claim;
}

bool IsAbandonedFile(const std::string& hostPath, int minimumAgeSeconds) {
  const int fd = ::open(hostPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  struct flock found {};
  const bool abandoned = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                         std::time(nullptr) - st.st_mtime >= minimumAgeSeconds &&
                         LockWholeFile(fd, F_OFD_GETLK, &found) == 0 && found.l_type == F_UNLCK;
  ::close(fd);
  return abandoned;
}

std::string NameLockFileIn(const std::string& hostDirectory) {
  std::string path = hostDirectory;
  if (path.empty() || path.back() != '/') path += '/';
  return path + std::string(kNameLockFile);
}

NameLock::NameLock(NameLock&& other) noexcept { *this = std::move(other); }

void NameLock::Release() {
  // The record goes while the lock still holds, so it is never a later holder's.
  if (holdsOpen_) RemoveHolderRecord(HolderRecord());
  holdsOpen_ = false;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

NameLock& NameLock::operator=(NameLock&& other) noexcept {
  if (this == &other) return *this;
  Release();
  fd_ = std::exchange(other.fd_, -1);
  file_ = std::move(other.file_);
  name_ = std::move(other.name_);
  key_ = other.key_;
  holdsOpen_ = std::exchange(other.holdsOpen_, false);
  return *this;
}

NameLock::~NameLock() { Release(); }

NameLock NameLock::For(const std::string& lockFile, std::string_view name) {
  NameLock lock;
  lock.file_ = lockFile;
  lock.name_ = Upper(name);
  lock.key_ = NameKey(name);
  // O_NONBLOCK: a FIFO in the lock file's place must not hold the program up.
  lock.fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
  return lock;
}

bool NameLock::Is(const std::string& lockFile, std::string_view name) const {
  return fd_ >= 0 && file_ == lockFile && name_ == Upper(name);
}

std::int64_t NameLock::Slot(int which) const { return static_cast<std::int64_t>(key_ * 2 + which); }

NameLock::Result NameLock::TakeWriteLock() {
  if (fd_ < 0) return Result::kNoLocks;
  return LockByte(fd_, F_OFD_SETLKW, F_WRLCK, Slot(kWriteSlot)) == 0 ? Result::kDone : Failure();
}

void NameLock::ReleaseWriteLock() {
  if (fd_ >= 0) LockByte(fd_, F_OFD_SETLK, F_UNLCK, Slot(kWriteSlot));
}

NameLock::Result NameLock::TakeOpenLock() {
  if (fd_ < 0) return Result::kNoLocks;
  if (LockByte(fd_, F_OFD_SETLK, F_WRLCK, Slot(kOpenSlot)) != 0) return Failure();
  holdsOpen_ = true;
  WriteHolderRecord(HolderRecord());  // without it the lock holds all the same
  return Result::kDone;
}

std::string NameLock::HolderRecord() const { return HolderRecordPath(file_, name_); }

std::optional<std::string> NameLock::OpenLockHolder() const {
  if (fd_ < 0) return std::nullopt;
  return ReadHolderRecord(HolderRecord());
}

NameLock::Result NameLock::TestOpenLock() const {
  if (fd_ < 0) return Result::kNoLocks;
  struct flock found {};
  if (LockByte(fd_, F_OFD_GETLK, F_WRLCK, Slot(kOpenSlot), &found) != 0) return Result::kNoLocks;
  return found.l_type == F_UNLCK ? Result::kDone : Result::kHeldElsewhere;
}

}  // namespace kelvra::platform
