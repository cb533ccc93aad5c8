#include "core/temp_work_records.h"

#include <algorithm>

#include "platform/dos_files.h"

namespace kelvra::core {

namespace {

// The records held must be those of the file now named: a file renamed under the buffer is
// brought up to date before its records are let go.
void FollowName(platform::DosFileSystem& fs, TempWorkFile& temp) {
  if (temp.held.fileName == temp.Name) return;
  FlushTempWorkFile(fs, temp);
  ForgetTempRecords(temp);
}

// The file's end, asked of the file when not known; false when it cannot be asked.
bool KnowFileEnd(platform::DosFileSystem& fs, TempWorkFile& temp) {
  if (temp.held.fileEnd >= 0) return true;
  const platform::DosResult end = fs.Seek(temp.Handle, 0, platform::SeekOrigin::kEnd);
  if (!end) return false;
  temp.held.fileEnd = end.value;
  return true;
}

// At position, or as a new record at the next place for one (the end of the file unless
// places are being taken again).
int WriteThrough(platform::DosFileSystem& fs, TempWorkFile& temp, std::int32_t& position,
                 std::span<const std::uint8_t> record) {
  const bool appended = position < 0;
  std::int64_t at = position;
  if (appended) {
    if (!KnowFileEnd(fs, temp)) return 0;
    at = temp.held.nextNew >= 0 ? temp.held.nextNew : temp.held.fileEnd;
  }
  if (at > INT32_MAX) return 0;
  const platform::DosResult written = fs.WriteAt(temp.Handle, at, record);
  if (!written || written.value != record.size()) {
    temp.held.fileEnd = -1;  // a short write may have grown the file
    return 0;
  }
  position = static_cast<std::int32_t>(at);
  if (appended && temp.held.nextNew >= 0) temp.held.nextNew = at + static_cast<std::int64_t>(record.size());
  if (appended || temp.held.fileEnd >= 0) {
    temp.held.fileEnd = std::max<std::int64_t>(temp.held.fileEnd, at + static_cast<std::int64_t>(record.size()));
  }
  return 1;
}

// Past the limit everything held goes to the file and memory starts again.
int KeepWithinLimit(platform::DosFileSystem& fs, TempWorkFile& temp) {
  if (!temp.held.OverLimit()) return 1;
  if (FlushTempWorkFile(fs, temp) == 0) return 0;
  temp.held.Forget();
  return 1;
}

}  // namespace

int BeginTempWorkFileUse(platform::DosFileSystem& fs, TempWorkFile& temp, bool mayCreate) {
  if (temp.IsOpen()) return 1;
  platform::DosResult opened = fs.OpenStream(temp.Name, "r+b");
  if (!opened && mayCreate && !fs.FileExists(temp.Name)) {
    opened = fs.OpenStream(temp.Name, "w+b");
    if (opened) ForgetTempRecords(temp);  // a new, empty file
  }
  if (!opened) return 0;
  temp.Handle = static_cast<int>(opened.value);
  return 1;
}

void EndTempWorkFileUse(platform::DosFileSystem& fs, TempWorkFile& temp) {
  if (temp.TempFileMode == kOpenPerUse) CloseTempWorkFile(fs, temp);
}

int WriteTempRecord(platform::DosFileSystem& fs, TempWorkFile& temp, std::int32_t& position,
                    std::span<const std::uint8_t> record) {
  FollowName(fs, temp);
  if (position >= 0 && temp.held.Hold(position, record, true)) return KeepWithinLimit(fs, temp);
  // A new record that lands on a place a gone return left, inside the file, needs no room
  // the drive might lack: it is held like a record written over its old place.
  if (position < 0 && temp.held.nextNew >= 0 && KnowFileEnd(fs, temp)) {
    const std::int64_t at = temp.held.nextNew;
    const auto size = static_cast<std::int64_t>(record.size());
    if (at + size <= temp.held.fileEnd && at <= INT32_MAX &&
        temp.held.Hold(static_cast<std::int32_t>(at), record, true)) {
      position = static_cast<std::int32_t>(at);
      temp.held.nextNew = at + size;
      return KeepWithinLimit(fs, temp);
    }
  }
  if (position >= 0) {
    // It overlaps records held at other sizes: the file takes everything, the record too.
    if (FlushTempWorkFile(fs, temp) == 0) return 0;
    temp.held.Forget();
  }
  std::int32_t at = position;
  if (WriteThrough(fs, temp, at, record) == 0) return 0;
  position = at;
  if (!temp.held.Hold(position, record, false)) return 1;
  return KeepWithinLimit(fs, temp);
}

int ReadTempRecord(platform::DosFileSystem& fs, TempWorkFile& temp, std::int32_t position,
                   std::span<std::uint8_t> record) {
  if (position < 0) return 0;
  FollowName(fs, temp);
  if (temp.held.Read(position, record)) return 1;
  // What the file holds must be whole before it is read.
  if (FlushTempWorkFile(fs, temp) == 0) return 0;
  if (!fs.Seek(temp.Handle, position, platform::SeekOrigin::kStart)) return 0;
  const platform::DosResult read = fs.Read(temp.Handle, record);
  if (!read || read.value != record.size()) return 0;
  if (temp.held.Hold(position, record, false)) return KeepWithinLimit(fs, temp);
  return 1;
}

std::uint32_t TempDriveFreeBytes(platform::DosFileSystem& fs, std::string_view tempDirectory) {
  const char drive = tempDirectory.empty() ? char{0} : tempDirectory[0];
  const platform::DiskSpace space = fs.FreeSpace(drive);
  return space.ok() ? space.DosFreeBytes() : 0;
}

}  // namespace kelvra::core
