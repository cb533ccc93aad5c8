#include "core/temp_work_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/join_path.h"
#include "platform/dos_files.h"
#include "platform/dos_path.h"
#include "platform/unique_files.h"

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

// The name of a DOS path after its last backslash or colon.
std::string_view FileNameOf(std::string_view path) {
  const std::size_t cut = path.find_last_of("\\:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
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

constexpr std::uint32_t kClaimNames = 36 * 36 * 36;

// Creates a file of the claim pattern exclusively; its name, or nothing.
std::optional<std::string> CreateClaimedFile(platform::DosFileSystem& fs, std::string_view tempDirectory) {
  platform::UniqueFile made = platform::CreateUniqueFile(fs, kClaimNames, [tempDirectory](std::uint32_t n) {
    const std::string name = std::string(kTempWorkFileName) + platform::NameDigit(n, 0) +
                             platform::NameDigit(n, 1) + platform::NameDigit(n, 2);
    return JoinPath(tempDirectory, name, kTempWorkFileExtension);
  });
  if (!made.ok()) return std::nullopt;
  return std::move(made.path);
}

// A work file of a program that is gone has been left alone for at least this long.
constexpr int kAbandonedSeconds = 60;

void RemoveAbandonedWorkFiles(platform::DosFileSystem& fs, std::string_view tempDirectory) {
  const std::string pattern = JoinPath(tempDirectory, std::string(kTempWorkFileName) + "???", kTempWorkFileExtension);
  std::vector<std::string> abandoned;
  platform::DosFindData found;
  for (platform::DosResult r = fs.FindFirst(pattern, 0, found); r.ok(); r = fs.FindNext(found)) {
    const std::string path = JoinPath(tempDirectory, found.name);
    const platform::HostPath host = fs.ResolveHostPath(path);
    if (host.ok() && platform::IsAbandonedFile(host.path, kAbandonedSeconds)) abandoned.push_back(path);
  }
  for (const std::string& path : abandoned) fs.Delete(path);
}

// Claims the file of the name for this program.
platform::FileClaim ClaimFile(platform::DosFileSystem& fs, const std::string& name) {
  const platform::HostPath host = fs.ResolveHostPath(name);
  return host.ok() ? platform::FileClaim::Take(host.path) : platform::FileClaim();
}

}  // namespace

int ClaimTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp, std::string_view tempDirectory) {
  RemoveAbandonedWorkFiles(fs, tempDirectory);
  std::optional<std::string> name = CreateClaimedFile(fs, tempDirectory);
  temp.Name = name ? std::move(*name) : TempWorkFileName(tempDirectory);
  temp.claim = name ? ClaimFile(fs, temp.Name) : platform::FileClaim();
  return name ? 1 : 0;
}

std::string TempWorkFileName(std::string_view tempDirectory) {
  return JoinPath(tempDirectory, kTempWorkFileName, kTempWorkFileExtension);
}

void CloseTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp) {
  if (!temp.IsOpen()) return;
  FlushTempWorkFile(fs, temp);
  fs.Close(temp.Handle);
  temp.Handle = -1;
}

int FlushTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp) {
  if (!temp.held.HasDirty()) return 1;
  // A closed file is opened under the name the records are those of.
  int handle = temp.Handle;
  if (!temp.IsOpen()) {
    const platform::DosResult opened = fs.OpenStream(temp.held.fileName, "r+b");
    if (!opened) return 0;
    handle = static_cast<int>(opened.value);
  }
  bool written = true;
  for (const TempWorkBuffer::Dirty& record : temp.held.DirtyRecords()) {
    const platform::DosResult put = fs.WriteAt(handle, record.position, record.bytes);
    if (!put || put.value != record.bytes.size()) {
      written = false;
      break;
    }
  }
  if (written) temp.held.MarkClean();
  if (handle != temp.Handle) fs.Close(handle);
  return written ? 1 : 0;
}

void ForgetTempRecords(TempWorkFile& temp) {
  temp.held.Forget();
  temp.held.fileName = temp.Name;
  temp.held.fileEnd = -1;
  temp.held.nextNew = -1;
}

void RecycleTempRecords(TempWorkFile& temp) {
  if (temp.held.fileName != temp.Name) {
    ForgetTempRecords(temp);
  } else {
    temp.held.Forget();
  }
  temp.held.nextNew = 0;
}

int ReopenTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp) {
  CloseTempWorkFile(fs, temp);
  const platform::DosResult opened = fs.OpenStream(temp.Name, "r+b");
  if (!opened) return 0;
  temp.Handle = static_cast<int>(opened.value);
  return 1;
}

int MoveTempWorkFile(platform::DosFileSystem& fs, TempWorkFile& temp, std::string_view tempDirectory) {
  const bool inUse = temp.IsOpen() || (!temp.Name.empty() && fs.FileExists(temp.Name));
  // The same directory spelled otherwise keeps the file where it is.
  if (inUse && SameFile(fs, temp.Name, JoinPath(tempDirectory, FileNameOf(temp.Name)))) return 1;
  const std::optional<std::string> claimed = CreateClaimedFile(fs, tempDirectory);
  if (!inUse) {
    temp.Name = claimed ? *claimed : TempWorkFileName(tempDirectory);
    temp.claim = claimed ? ClaimFile(fs, temp.Name) : platform::FileClaim();
    return 1;
  }
  if (!claimed) return 0;
  const std::string& name = *claimed;
  // The copy takes the file's bytes, so the file must hold everything first; the records
  // held are then those of the new file too.
  if (FlushTempWorkFile(fs, temp) == 0) {
    fs.Delete(name);
    return 0;
  }
  const bool wasOpen = temp.IsOpen();
  if (!wasOpen) {
    const platform::DosResult opened = fs.OpenStream(temp.Name, "r+b");
    if (!opened) {
      fs.Delete(name);
      return 0;
    }
    temp.Handle = static_cast<int>(opened.value);
  }
  const platform::DosResult created = fs.OpenStream(name, "r+b");
  const bool copied = created && CopyBytes(fs, temp.Handle, static_cast<int>(created.value));
  if (!copied) {
    if (created) fs.Close(static_cast<int>(created.value));
    fs.Delete(name);
    if (!wasOpen) CloseTempWorkFile(fs, temp);
    return 0;
  }
  CloseTempWorkFile(fs, temp);
  fs.Delete(temp.Name);
  temp.Name = name;
  temp.held.fileName = name;
  temp.Handle = static_cast<int>(created.value);
  temp.claim = ClaimFile(fs, temp.Name);
  return 1;
}

}  // namespace kelvra::core
