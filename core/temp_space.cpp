#include "core/temp_space.h"

#include "platform/dos_files.h"
#include "ui/messages.h"

namespace kelvra::core {

int CheckTempSpace(System& sys, char purpose) {
  platform::DosFileSystem& files = sys.host.files;
  sys.CriticalErrorCode = kNoCriticalError;
  // The file is made empty in its place rather than deleted and made again: its name is this
  // program's own, and another program could claim it while it was gone. The old return's
  // records go with its contents.
  ForgetTempRecords(sys.temp);
  CloseTempWorkFile(files, sys.temp);
  const platform::DosResult created = files.OpenStream(sys.temp.Name, "w+b");
  if (sys.temp.TempFileMode == kOpenPerUse) {
    if (created.ok()) files.Close(static_cast<int>(created.value));
    return 1;
  }

  if (!created.ok()) {
    ui::ShowMessage(sys.tk, sys.CriticalErrorCode == kNoCriticalError ? ui::msg::kInvalidTempDrive
                                                                      : ui::msg::kTempDriveNotReady);
    return 0;
  }
  sys.temp.Handle = static_cast<int>(created.value);
  ForgetTempRecords(sys.temp);  // a new, empty file

  const char drive = sys.options.TempDirectory.empty() ? char{0} : sys.options.TempDirectory[0];
  const platform::DiskSpace space = files.FreeSpace(drive);
  const std::uint64_t freeBytes =
      space.ok() ? std::uint64_t{space.availableClusters} * space.sectorsPerCluster * space.bytesPerSector
                 : 0;
  const std::uint64_t needed = purpose == '1' ? kTempSpaceForNewReturn : kTempSpaceForLoad;
  if (freeBytes < needed) {
    ui::ShowMessage(sys.tk, ui::msg::kNotEnoughTempSpace);
    return 0;
  }
  return 1;
}

}  // namespace kelvra::core
