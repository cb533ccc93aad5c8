#include "returns/return_save.h"

#include <array>
#include <cstdint>
#include <span>

#include "core/copy_selection.h"
#include "core/join_path.h"
#include "platform/dos_files.h"
#include "platform/dos_path.h"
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

// Copies the file at from to a new file at to and commits it; false when any step fails.
bool CopyCommitted(platform::DosFileSystem& files, const std::string& from, const std::string& to) {
  const platform::DosResult in = files.Open(from, platform::DosAccess::kRead);
  if (!in.ok()) return false;
  const int source = static_cast<int>(in.value);
  const platform::DosResult out = files.Create(to);
  if (!out.ok()) {
    files.Close(source);
    return false;
  }
  const int target = static_cast<int>(out.value);
  bool copied = true;
  std::array<std::uint8_t, 4096> buffer{};
  for (;;) {
    const platform::DosResult read = files.Read(source, buffer);
    if (!read.ok()) {
      copied = false;
      break;
    }
    if (read.value == 0) break;
    const platform::DosResult written = files.Write(target, std::span(buffer.data(), read.value));
    if (!written.ok() || written.value != read.value) {
      copied = false;
      break;
    }
  }
  if (copied && !files.Commit(target).ok()) copied = false;
  files.Close(source);
  if (!files.Close(target).ok()) copied = false;
  return copied;
}

// Saves through the .$$$ file; the paths are those of the return file, the file being written
// and the backup. The old file is not touched until the new one is whole on the disk: then a
// copy of it becomes the backup when the preparer wants one, and the new file takes its name
// in one step. The backup is a copy rather than the old file renamed so that the return's
// own name holds a whole return at every moment, even between the two steps.
int ReplaceReturnFile(core::System& sys, const std::string& returnPath,
                      const std::string& savingPath, const std::string& backupPath,
                      const ReplaceQuestion& askReplace) {
  platform::DosFileSystem& files = sys.host.files;
  sys.CriticalErrorCode = core::kNoCriticalError;
  bool keepBackup = false;
  if (const platform::DosResult old = files.Open(returnPath, platform::DosAccess::kReadWrite); old.ok()) {
    files.Close(static_cast<int>(old.value));
    const ReplaceAnswer answer = askReplace ? askReplace() : ReplaceAnswer::kDoNotSave;
    if (answer == ReplaceAnswer::kDoNotSave) return 0;
    keepBackup = answer == ReplaceAnswer::kReplaceKeepingBackup;
  } else if (sys.CriticalErrorCode != core::kNoCriticalError) {
    ui::ShowMessage(sys.tk, ui::msg::kDiskDriveError);
    return 0;
  }

  if (WriteReturn(sys, savingPath) == 0) return 0;
  if (keepBackup) {
    files.Delete(backupPath);
    // Without its backup the old return stays where it is, and the new one is not saved.
    if (!CopyCommitted(files, returnPath, backupPath)) {
      files.Delete(backupPath);
      ui::ShowMessage(sys.tk, ui::msg::kDiskDriveError);
      return 0;
    }
  }
  if (!files.Replace(savingPath, returnPath).ok()) {
    ui::ShowMessage(sys.tk, ui::msg::kCantWriteReturn);
    return 0;
  }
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
  const std::string savingPath = core::JoinPath(saveDirectory, sys.CurrentReturnName, kSavingExtension);
  const std::string backupPath = core::JoinPath(saveDirectory, sys.CurrentReturnName, kBackupExtension);

  const std::uint8_t screen = sys.screens.CurrentScreenType;
  const std::uint8_t copy = screen < core::kFormTypeCount ? sys.forms[screen].CurrentCopy : 0;

  const int result = ReplaceReturnFile(sys, returnPath, savingPath, backupPath, askReplace);
  sys.host.files.Delete(savingPath);
  if (screen != 0 && sys.screens.MakeScreenCurrent(screen) == 1) core::SelectCopy(sys, screen, copy);
  if (result == 1) sys.ReturnUnchanged = 1;
  return result;
}

}  // namespace kelvra::returns
