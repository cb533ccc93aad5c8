#include "returns/return_save.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/copy_selection.h"
#include "core/join_path.h"
#include "platform/dos_files.h"
#include "platform/dos_path.h"
#include "platform/name_locks.h"
#include "platform/unique_files.h"
#include "returns/return_lock.h"
#include "returns/return_writer.h"
#include "ui/messages.h"

namespace kelvra::returns {

namespace {

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// Copies the file at from into the file at to, which exists already, and commits it. Nothing
// when it is done; else the message of the failure: "Diskette error (probably full)" when the
// copy could not be written whole (a full disk), as for the return itself, and "Disk drive
// error" when a file could not be opened or read.
std::optional<ui::MessageCode> CopyCommitted(platform::DosFileSystem& files, const std::string& from,
                                             const std::string& to) {
  const platform::DosResult in = files.Open(from, platform::DosAccess::kRead);
  if (!in.ok()) return ui::msg::kDiskDriveError;
  const int source = static_cast<int>(in.value);
  const platform::DosResult out = files.Open(to, platform::DosAccess::kReadWrite);
  if (!out.ok()) {
    files.Close(source);
    return ui::msg::kDiskDriveError;
  }
  const int target = static_cast<int>(out.value);
  std::optional<ui::MessageCode> failure;
  std::array<std::uint8_t, 4096> buffer{};
  for (;;) {
    const platform::DosResult read = files.Read(source, buffer);
    if (!read.ok()) {
      failure = ui::msg::kDiskDriveError;
      break;
    }
    if (read.value == 0) break;
    const platform::DosResult written = files.Write(target, std::span(buffer.data(), read.value));
    if (!written.ok() || written.value != read.value) {
      failure = ui::msg::kDisketteError;
      break;
    }
  }
  if (!failure && !files.Commit(target).ok()) failure = ui::msg::kDisketteError;
  files.Close(source);
  if (!files.Close(target).ok() && !failure) failure = ui::msg::kDisketteError;
  return failure;
}

constexpr std::uint32_t kTemporaryNames = 36 * 36;

// A file of the save's own, NAME.$ and two letters or digits, created exclusively in the
// save directory, so that saves side by side never write into one file.
platform::UniqueFile CreateTemporaryFile(platform::DosFileSystem& files, std::string_view directory,
                                         std::string_view name) {
  return platform::CreateUniqueFile(files, kTemporaryNames, [directory, name](std::uint32_t n) {
    const std::string extension{'.', kSavingExtension[1], platform::NameDigit(n, 0), platform::NameDigit(n, 1)};
    return core::JoinPath(directory, name, extension);
  });
}

// Deletes the file of a temporary path when the scope ends, whatever became of the save.
class TemporaryFile {
 public:
  TemporaryFile(platform::DosFileSystem& files, platform::UniqueFile made)
      : files_(files), path_(made.ok() ? std::move(made.path) : std::string()) {}
  ~TemporaryFile() {
    if (!path_.empty()) files_.Delete(path_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  explicit operator bool() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  // The file has taken another name: its own name is free, and may be another save's soon.
  void Renamed() { path_.clear(); }

 private:
  platform::DosFileSystem& files_;
  std::string path_;
};

// The temporary files that saves of this name killed half-way left behind. Only called with
// the name's write lock held, when no other save of the name can be under way.
void RemoveLeftovers(platform::DosFileSystem& files, std::string_view directory, std::string_view name) {
  const std::string pattern = core::JoinPath(directory, name, std::string{'.', kSavingExtension[1], '?', '?'});
  std::vector<std::string> leftovers;
  platform::DosFindData found;
  for (platform::DosResult r = files.FindFirst(pattern, 0, found); r.ok(); r = files.FindNext(found)) {
    leftovers.push_back(core::JoinPath(directory, found.name));
  }
  for (const std::string& path : leftovers) files.Delete(path);
}

// Saves through a temporary file of its own; the paths are those of the return file and the
// backup. The old file is not touched until the new one is whole on the disk: then, when the
// preparer wants a backup, a copy of the old file is made under a second temporary name and
// committed, and takes the backup's name in one step (a backup is never half a file); last
// the new file takes the return's name in one step. So the return's own name holds a whole
// return at every moment.
int ReplaceReturnFile(core::System& sys, std::string_view directory, const std::string& returnPath,
                      const std::string& backupPath, const ReplaceQuestion& askReplace) {
  platform::DosFileSystem& files = sys.host.files;
  sys.CriticalErrorCode = core::kNoCriticalError;
  const auto ask = [&askReplace] { return askReplace ? askReplace() : ReplaceAnswer::kDoNotSave; };
  bool existed = false;
  ReplaceAnswer answer = ReplaceAnswer::kReplaceWithoutBackup;
  if (const platform::DosResult old = files.Open(returnPath, platform::DosAccess::kReadWrite); old.ok()) {
    files.Close(static_cast<int>(old.value));
    existed = true;
    answer = ask();
    if (answer == ReplaceAnswer::kDoNotSave) return 0;
  } else if (sys.CriticalErrorCode != core::kNoCriticalError) {
    ui::ShowMessage(sys.tk, ui::msg::kDiskDriveError);
    return 0;
  }

  const ReturnWriteLock lock(sys, directory, sys.CurrentReturnName);
  if (lock.InUseElsewhere()) {
    ShowReturnInUse(sys, lock);
    return 0;
  }
  // Another program may have saved the return since the question, while this one waited for
  // the lock: a file that is there now is asked about as one there from the start.
  if (!existed && files.FileExists(returnPath)) {
    answer = ask();
    if (answer == ReplaceAnswer::kDoNotSave) return 0;
  }
  const bool keepBackup = answer == ReplaceAnswer::kReplaceKeepingBackup;
  if (lock.Held()) RemoveLeftovers(files, directory, sys.CurrentReturnName);
  TemporaryFile saving(files, CreateTemporaryFile(files, directory, sys.CurrentReturnName));
  if (!saving) {
    ui::ShowMessage(sys.tk, sys.CriticalErrorCode == core::kNoCriticalError ? ui::msg::kInvalidFilename
                                                                             : ui::msg::kDiskDriveError);
    return 0;
  }
  if (WriteReturn(sys, saving.path()) == 0) return 0;
  if (keepBackup && files.FileExists(returnPath)) {
    TemporaryFile backup(files, CreateTemporaryFile(files, directory, sys.CurrentReturnName));
    // Without its backup the old return stays where it is, and the new one is not saved.
    // The return's own replace, next in the same directory, commits the directory for both.
    if (!backup) {
      ui::ShowMessage(sys.tk, ui::msg::kDiskDriveError);
      return 0;
    }
    if (const std::optional<ui::MessageCode> failure = CopyCommitted(files, returnPath, backup.path())) {
      ui::ShowMessage(sys.tk, *failure);
      return 0;
    }
    if (!files.Replace(backup.path(), backupPath, platform::DosFileSystem::DirectoryCommit::kLeftToTheNext).ok()) {
      ui::ShowMessage(sys.tk, ui::msg::kDiskDriveError);
      return 0;
    }
    backup.Renamed();
  }
  if (!files.Replace(saving.path(), returnPath).ok()) {
    ui::ShowMessage(sys.tk, ui::msg::kCantWriteReturn);
    return 0;
  }
  saving.Renamed();
  return 1;
}

}  // namespace

std::string SaveDirectoryPath(std::string_view directory) {
  std::string dir(directory);
  while (!dir.empty() && dir.back() == ' ') dir.pop_back();
  if (dir.size() == 1) dir += ":\\";
  else if (dir.size() == 2) dir += "\\";
  return dir;
}

bool IsPlainReturnName(std::string_view name) {
  const std::string plain = WithoutBlanks(name);
  if (plain.find_first_of("\\/:.") != std::string::npos) return false;
  return plain.size() <= 8 && platform::IsValidDosName(plain);
}

int SaveReturnFile(core::System& sys, std::string_view saveDirectory,
                   const ReplaceQuestion& askReplace) {
  if (!IsPlainReturnName(sys.CurrentReturnName)) {
    ui::ShowMessage(sys.tk, ui::msg::kInvalidFilename);
    return 0;
  }
  const std::string returnPath = core::JoinPath(saveDirectory, sys.CurrentReturnName, kReturnExtension);
  const std::string backupPath = core::JoinPath(saveDirectory, sys.CurrentReturnName, kBackupExtension);

  const std::uint8_t screen = sys.screens.CurrentScreenType;
  const std::uint8_t copy = screen < core::kFormTypeCount ? sys.forms[screen].CurrentCopy : 0;

  const int result = ReplaceReturnFile(sys, saveDirectory, returnPath, backupPath, askReplace);
  // The copy shown before; the store has said so when it cannot be brought back.
  if (screen != 0) core::ShowCopy(sys, screen, copy);
  if (result == 1) sys.ReturnUnchanged = 1;
  return result;
}

void HoldReturnOpen(core::System& sys, std::string_view directory) {
  std::string lockFile;
  platform::NameLock lock = LockOfName(sys.host.files, directory, sys.CurrentReturnName, &lockFile);
  if (sys.openReturn.Is(lockFile, sys.CurrentReturnName)) return;
  sys.openReturn = platform::NameLock();
  if (lock.TakeOpenLock() == platform::NameLock::Result::kDone) sys.openReturn = std::move(lock);
}

int ReadReturnForEditing(core::System& sys, std::string_view directory,
                         const std::function<int(core::System&)>& read) {
  sys.openReturn = platform::NameLock();
  platform::NameLock lock = LockOfName(sys.host.files, directory, sys.CurrentReturnName);
  const bool writeLocked = lock.TakeWriteLock() == platform::NameLock::Result::kDone;
  const int result = read ? read(sys) : 0;
  if (result == 1 && lock.TakeOpenLock() == platform::NameLock::Result::kDone) {
    if (writeLocked) lock.ReleaseWriteLock();
    sys.openReturn = std::move(lock);
  }
  return result;
}

}  // namespace kelvra::returns
