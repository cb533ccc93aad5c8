#include "returns/return_save.h"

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

// Saves through the .$$$ file; the paths are those of the return file, the file being written
// and the backup. The old file is not touched until the new one is whole on the disk: then it
// becomes the backup when the preparer wants one, and the new file takes its name in one step.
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
    if (!files.Rename(returnPath, backupPath).ok()) {
      ui::ShowMessage(sys.tk, ui::msg::kDiskDriveError);
      return 0;
    }
  }
  if (!files.Replace(savingPath, returnPath).ok()) {
    if (keepBackup) files.Rename(backupPath, returnPath);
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
