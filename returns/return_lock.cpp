#include "returns/return_lock.h"

#include "platform/dos_files.h"
#include "ui/messages.h"

namespace kelvra::returns {

std::string LockFileOf(platform::DosFileSystem& files, std::string_view directory) {
  const platform::HostPath dir = files.ResolveHostPath(directory);
  return dir.ok() ? platform::NameLockFileIn(dir.path) : std::string();
}

platform::NameLock LockOfName(platform::DosFileSystem& files, std::string_view directory, std::string_view name,
                              std::string* lockFile) {
  const std::string path = LockFileOf(files, directory);
  if (path.empty()) return {};
  if (lockFile != nullptr) *lockFile = path;
  return platform::NameLock::For(path, name);
}

ReturnWriteLock::ReturnWriteLock(core::System& sys, std::string_view directory, std::string_view name) {
  own_ = LockOfName(sys.host.files, directory, name, &lockFile_);
  lock_ = sys.openReturn.Is(lockFile_, name) ? &sys.openReturn : &own_;
  if (lock_->TakeWriteLock() != platform::NameLock::Result::kDone) return;
  held_ = true;
  inUse_ = !lock_->HoldsOpenLock() && lock_->TestOpenLock() == platform::NameLock::Result::kHeldElsewhere;
}

ReturnWriteLock::~ReturnWriteLock() {
  if (held_) lock_->ReleaseWriteLock();
}

void ShowReturnInUse(core::System& sys, const ReturnWriteLock& lock) {
  const std::optional<std::string> holder = lock.Holder();
  ui::ShowMessageAbout(sys.tk, ui::msg::kReturnInUse, holder ? " (" + *holder + ")" : std::string());
}

}  // namespace kelvra::returns
