#include "core/temp_space.h"

#include "platform/dos_files.h"
#include "ui/messages.h"

namespace kelvra::core {

int CheckTempSpace(System& sys, char purpose) {
  platform::DosFileSystem& files = sys.host.files;
  sys.CriticalErrorCode = kNoCriticalError;
  if (sys.temp.IsOpen()) {
    CloseTempWorkFile(files, sys.temp);
    files.Delete(sys.temp.Name);
  }
  if (sys.temp.TempFileMode == kOpenPerUse) return 1;

  const platform::DosResult created = files.OpenStream(sys.temp.Name, "w+b");
  if (!created.ok()) {
    ui::ShowMessage(sys.tk, sys.CriticalErrorCode == kNoCriticalError ? ui::msg::kInvalidTempDrive
                                                                      : ui::msg::kTempDriveNotReady);
    return 0;
  }
  sys.temp.Handle = static_cast<int>(created.value);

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
