#include "core/temp_work_records.h"

#include "platform/dos_files.h"

namespace kelvra::core {

int BeginTempWorkFileUse(platform::DosFileSystem& fs, TempWorkFile& temp, bool mayCreate) {
  if (temp.IsOpen()) return 1;
  platform::DosResult opened = fs.OpenStream(temp.Name, "r+b");
  if (!opened && mayCreate && !fs.FileExists(temp.Name)) opened = fs.OpenStream(temp.Name, "w+b");
  if (!opened) return 0;
  temp.Handle = static_cast<int>(opened.value);
  return 1;
}

void EndTempWorkFileUse(platform::DosFileSystem& fs, TempWorkFile& temp) {
  if (temp.TempFileMode == kOpenPerUse) CloseTempWorkFile(fs, temp);
}

int WriteTempRecord(platform::DosFileSystem& fs, const TempWorkFile& temp, std::int32_t& position,
                    std::span<const std::uint8_t> record) {
  const platform::DosResult at = position < 0 ? fs.Seek(temp.Handle, 0, platform::SeekOrigin::kEnd)
                                              : fs.Seek(temp.Handle, position, platform::SeekOrigin::kStart);
  if (!at || at.value > static_cast<std::uint32_t>(INT32_MAX)) return 0;
  const platform::DosResult written = fs.Write(temp.Handle, record);
  if (!written || written.value != record.size()) return 0;
  position = static_cast<std::int32_t>(at.value);
  return 1;
}

int ReadTempRecord(platform::DosFileSystem& fs, const TempWorkFile& temp, std::int32_t position,
                   std::span<std::uint8_t> record) {
  if (position < 0 || !fs.Seek(temp.Handle, position, platform::SeekOrigin::kStart)) return 0;
  const platform::DosResult read = fs.Read(temp.Handle, record);
  return read && read.value == record.size() ? 1 : 0;
}

std::uint32_t TempDriveFreeBytes(platform::DosFileSystem& fs, std::string_view tempDirectory) {
  const char drive = tempDirectory.empty() ? char{0} : tempDirectory[0];
  const platform::DiskSpace space = fs.FreeSpace(drive);
  return space.ok() ? space.DosFreeBytes() : 0;
}

}  // namespace kelvra::core
