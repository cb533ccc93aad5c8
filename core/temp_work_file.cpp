#include "core/temp_work_file.h"

#include <array>
#include <cstdint>

#include "core/join_path.h"
#include "platform/dos_files.h"
#include "platform/dos_path.h"

namespace kelvra::core {

namespace {

constexpr std::size_t kCopyChunk = 4096;

// Two DOS names of one file: the same host file, or (when a name cannot be resolved) the same
// text ignoring case.
bool SameFile(platform::DosFileSystem& fs, std::string_view a, std::string_view b) {
  const platform::HostPath ha = fs.ResolveHostPath(a);
  const platform::HostPath hb = fs.ResolveHostPath(b);
  if (ha.ok() && hb.ok()) return ha.path == hb.path;
  return platform::UpperDosName(a) == platform::UpperDosName(b);
}

bool CopyBytes(platform::DosFileSystem& fs, int from, int to) {
  if (!fs.Seek(from, 0, platform::SeekOrigin::kStart)) return false;
  std::array<std::uint8_t, kCopyChunk> buffer{};
  for (;;) {
    const platform::DosResult read = fs.Read(from, buffer);
    if (!read) return false;
    if (read.value == 0) return true;
    const auto chunk = std::span<const std::uint8_t>(buffer).first(read.value);
    const platform::DosResult written = fs.Write(to, chunk);
    if (!written || written.value != read.value) return false;
    if (read.value < buffer.size()) return true;
  }
}

}  // namespace

std::string TempWorkFileName(std::string_view tempDirectory) {
  return JoinPath(tempDirectory, kTempWorkFileName, kTempWorkFileExtension);
}

void CloseTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp) {
  if (!temp.IsOpen()) return;
  fs.Close(temp.Handle);
  temp.Handle = -1;
}

int ReopenTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp) {
  CloseTempWorkFile(fs, temp);
  const platform::DosResult opened = fs.OpenStream(temp.Name, "r+b");
  if (!opened) return 0;
  temp.Handle = static_cast<int>(opened.value);
  return 1;
}

int MoveTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp, std::string_view tempDirectory) {
  const std::string name = TempWorkFileName(tempDirectory);
  const bool inUse = temp.IsOpen() || (!temp.Name.empty() && fs.FileExists(temp.Name));
  if (!inUse || SameFile(fs, temp.Name, name)) {
    temp.Name = name;
    return 1;
  }
  const bool wasOpen = temp.IsOpen();
  if (!wasOpen) {
    const platform::DosResult opened = fs.OpenStream(temp.Name, "r+b");
    if (!opened) return 0;
    temp.Handle = static_cast<int>(opened.value);
  }
  const platform::DosResult created = fs.OpenStream(name, "w+b");
  const bool copied = created && CopyBytes(fs, temp.Handle, static_cast<int>(created.value));
  if (!copied) {
    if (created) {
      fs.Close(static_cast<int>(created.value));
      fs.Delete(name);
    }
    if (!wasOpen) CloseTempWorkFile(fs, temp);
    return 0;
  }
  CloseTempWorkFile(fs, temp);
  fs.Delete(temp.Name);
  temp.Name = name;
  temp.Handle = static_cast<int>(created.value);
  return 1;
}

}  // namespace kelvra::core
