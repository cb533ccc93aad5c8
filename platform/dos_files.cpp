#include "platform/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <tuple>
#include <utility>

namespace kelvra::platform {
namespace {

std::string Join(const std::string& dir, std::string_view name) {
  std::string path = dir;
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

std::optional<std::string> RealPath(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return std::nullopt;
  std::string text(real);
  std::free(real);
  return text;
}

bool IsWithin(const std::string& real, const std::string& root) {
  if (root == "/") return true;
  return real == root ||
         (real.size() > root.size() && real.compare(0, root.size(), root) == 0 &&
          real[root.size()] == '/');
}

// The entry of a host directory that a DOS name stands for: the name as spelled when it
// exists, else the first (in byte order) whose upper case equals the name's. The entry's
// lstat goes to st when it is found by its spelling.
struct Entry {
  std::optional<std::string> name;
  bool statKnown = false;
  bool directoryGone = false;  // the directory itself could not be read
};
Entry LookupEntry(const std::string& dir, const std::string& name, struct stat& st) {
  Entry e;
  if (::lstat(Join(dir, name).c_str(), &st) == 0) {
    e.name = name;
    e.statKnown = true;
    return e;
  }
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) {
    e.directoryGone = true;
    return e;
  }
  const std::string upper = UpperDosName(name);
  while (const dirent* entry = ::readdir(d)) {
    const std::string_view host = entry->d_name;
    if (UpperDosName(host) == upper && (!e.name || host < *e.name)) e.name = std::string(host);
  }
  ::closedir(d);
  return e;
}

// Date and time words of a host modification time, in local time.
std::pair<std::uint16_t, std::uint16_t> DosStamp(std::time_t when) {
  std::tm tm{};
  localtime_r(&when, &tm);
  const int year = tm.tm_year + 1900;
  if (year < 1980) return {DosDateWord(1980, 1, 1), 0};
  if (year > 2107) return {DosDateWord(2107, 12, 31), DosTimeWord(23, 59, 58)};
  return {DosDateWord(year, tm.tm_mon + 1, tm.tm_mday),
          DosTimeWord(tm.tm_hour, tm.tm_min, tm.tm_sec)};
}

std::uint16_t Clamp16(std::uint64_t v) {
  return static_cast<std::uint16_t>(std::min<std::uint64_t>(v, 0xFFFF));
}

}  // namespace

std::uint16_t DosDateWord(int year, int month, int day) {
  year = std::clamp(year, 1980, 2107);
  return static_cast<std::uint16_t>(((year - 1980) << 9) | (month << 5) | day);
}

std::uint16_t DosTimeWord(int hour, int minute, int second) {
  return static_cast<std::uint16_t>((hour << 11) | (minute << 5) | (second / 2));
}

DosFileSystem::DosFileSystem(DriveMap drives) : drives_(std::move(drives)) {}

DosFileSystem::~DosFileSystem() { CloseAll(); }

DosError DosFileSystem::Critical(int code) {
  lastCritical_ = code;
  if (criticalHandler_) criticalHandler_(code);
  return DosErrorOfCritical(code);
}

DosError DosFileSystem::HostError(int err, DosError notFound) {
  switch (err) {
    case ENOENT:
      return notFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return DosError::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return DosError::kTooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DosError::kDiskFull;
    case EXDEV:
      return DosError::kNotSameDevice;
    case EROFS:
      return Critical(kCriticalWriteProtect);
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ESTALE:
      return Critical(kCriticalNotReady);
    case EIO:
      return Critical(kCriticalGeneralFailure);
    default:
      return DosError::kAccessDenied;
  }
}

DosFileSystem::Resolved DosFileSystem::Resolve(std::string_view path, bool wildcardsInLastPart) {
  ParsedPath parsed = ParseDosPath(path, current_, wildcardsInLastPart);
  if (!parsed.ok()) {
    Resolved r;
    r.error = parsed.error;
    return r;
  }
  return ResolveParsed(parsed.path);
}

DosFileSystem::Resolved DosFileSystem::ResolveParsed(const DosPath& path) {
  bool stale = false;
  Resolved r = ResolveWalk(path, stale);
  if (stale) {
    // A directory remembered is gone: looked up afresh, it answers as it now stands.
    ForgetResolvedPaths();
    r = ResolveWalk(path, stale);
  }
  return r;
}

void DosFileSystem::ForgetResolvedPaths() {
  realRoots_.clear();
  directories_.clear();
}

DosFileSystem::Resolved DosFileSystem::ResolveWalk(const DosPath& path, bool& stale) {
  Resolved r;
  r.path = path;
  r.drive = drives_.Find(path.drive);
  // An unmapped drive is an empty diskette drive, and so is a mapped directory that is gone.
  if (r.drive == nullptr) {
    r.error = Critical(kCriticalNotReady);
    return r;
  }
  bool remembered = false;  // a step of the walk came from memory
  struct stat st {};
  std::string root;
  if (const auto known = realRoots_.find(r.drive->hostDir); known != realRoots_.end()) {
    root = known->second;
    remembered = true;
  } else {
    const std::optional<std::string> real = RealPath(r.drive->hostDir);
    if (!real || ::stat(real->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      r.error = Critical(kCriticalNotReady);
      return r;
    }
    root = *real;
    realRoots_.emplace(r.drive->hostDir, root);
  }
  // The root itself, remembered, is asked only whether it is still there.
  if (path.parts.empty() && remembered && (::stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
    stale = true;
    return r;
  }
  std::string host = root;
  r.hostPath = host;
  r.exists = true;
  r.isDirectory = true;
  // The directories on the way are remembered by the drive's host directory and their DOS
  // names, so that a path of the same drive and directory needs no walk.
  std::string key = r.drive->hostDir;
  for (std::size_t i = 0; i < path.parts.size(); ++i) {
    const bool last = i + 1 == path.parts.size();
    if (!last) {
      key += '\\';
      key += path.parts[i];
      if (const auto known = directories_.find(key); known != directories_.end()) {
        host = known->second;
        remembered = true;
        continue;
      }
    }
    const Entry entry = LookupEntry(host, path.parts[i], st);
    if (!entry.name) {
      if (entry.directoryGone && remembered) {
        stale = true;
        return r;
      }
      if (!last) {
        r.error = DosError::kPathNotFound;
        return r;
      }
      r.hostPath = Join(host, path.parts[i]);
      r.exists = false;
      r.isDirectory = false;
      return r;
    }
    const std::string next = Join(host, *entry.name);
    const bool linkKnown = entry.statKnown;
    if (!linkKnown && ::lstat(next.c_str(), &st) != 0) st = {};
    bool found = true;
    if (S_ISLNK(st.st_mode)) {
      // A link may lead anywhere on the host; only links that stay on the drive are followed.
      const std::optional<std::string> real = RealPath(next);
      if (!real || !IsWithin(*real, root)) {
        r.error = DosError::kAccessDenied;
        return r;
      }
      found = ::stat(next.c_str(), &st) == 0;
    } else if (!linkKnown) {
      found = ::stat(next.c_str(), &st) == 0;
    }
    if (!last) {
      if (!found || !S_ISDIR(st.st_mode)) {
        r.error = DosError::kPathNotFound;
        return r;
      }
      host = next;
      directories_.emplace(key, host);
      continue;
    }
    r.hostPath = next;
    r.exists = found;
    r.isDirectory = found && S_ISDIR(st.st_mode);
    r.isRegular = found && S_ISREG(st.st_mode);
  }
  return r;
}

DosFileSystem::OpenFile* DosFileSystem::FindHandle(int handle) {
  if (handle < kFirstHandle || handle >= kHandleCount) return nullptr;
  auto& slot = handles_[static_cast<std::size_t>(handle)];
  return slot ? &*slot : nullptr;
}

DosResult DosFileSystem::OpenWith(std::string_view path, const OpenSpec& how) {
  const Resolved r = Resolve(path);
  if (!r.ok()) return {r.error};
  if (r.isDirectory || (r.exists && !r.isRegular)) return {DosError::kAccessDenied};
  if (!r.exists && !how.create) return {DosError::kFileNotFound};
  if (r.exists && how.exclusive) return {DosError::kFileExists};
  const bool readOnlyDrive = r.drive->readOnly;
  // Creating or truncating writes the disk at once; opening for writing does not, so on a
  // write-protected drive that fails only at the first write.
  if (readOnlyDrive && ((how.create && !r.exists) || how.truncate)) {
    return {Critical(kCriticalWriteProtect)};
  }
  int handle = kFirstHandle;
  while (handle < kHandleCount && handles_[static_cast<std::size_t>(handle)]) ++handle;
  if (handle == kHandleCount) return {DosError::kTooManyOpenFiles};

  // Without O_NONBLOCK a FIFO put in the file's place since the look-up would block the open
  // until a writer came; the descriptor is checked to be a plain file before it is used.
  int flags = O_CLOEXEC | O_NONBLOCK;
  const bool hostWrite = how.write && !readOnlyDrive;
  if (how.read && hostWrite) {
    flags |= O_RDWR;
  } else if (hostWrite) {
    flags |= O_WRONLY;
  } else {
    flags |= O_RDONLY;
  }
  if (how.create && hostWrite) flags |= O_CREAT;
  if (how.truncate && hostWrite) flags |= O_TRUNC;
  if (how.exclusive && hostWrite) flags |= O_EXCL;
  if (how.append && hostWrite) flags |= O_APPEND;
  const int fd = ::open(r.hostPath.c_str(), flags, 0666);
  if (fd < 0) return {HostError(errno, r.exists ? DosError::kFileNotFound : DosError::kPathNotFound)};
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return {DosError::kAccessDenied};
  }
  handles_[static_cast<std::size_t>(handle)] =
      OpenFile{fd, how.read, how.write, how.text, how.write && readOnlyDrive};
  return {DosError::kNone, static_cast<std::uint32_t>(handle)};
}

DosResult DosFileSystem::Open(std::string_view path, DosAccess access) {
  OpenSpec how;
  how.read = access != DosAccess::kWrite;
  how.write = access != DosAccess::kRead;
  return OpenWith(path, how);
}

DosResult DosFileSystem::Create(std::string_view path) {
  OpenSpec how;
  how.read = how.write = how.create = how.truncate = true;
  return OpenWith(path, how);
}

DosResult DosFileSystem::CreateNew(std::string_view path) {
  OpenSpec how;
  how.read = how.write = how.create = how.exclusive = true;
  return OpenWith(path, how);
}

DosResult DosFileSystem::OpenStream(std::string_view path, std::string_view mode) {
  if (mode.empty()) return {DosError::kInvalidAccess};
  OpenSpec how;
  const bool plus = mode.find('+') != std::string_view::npos;
  switch (mode.front()) {
    case 'r':
      how.read = true;
      how.write = plus;
      break;
    case 'w':
      how.write = how.create = how.truncate = true;
      how.read = plus;
      break;
    case 'a':
      how.write = how.create = how.append = true;
      how.read = plus;
      break;
    default:
      return {DosError::kInvalidAccess};
  }
  for (char c : mode.substr(1)) {
    if (c != '+' && c != 'b' && c != 't') return {DosError::kInvalidAccess};
  }
  how.text = mode.find('b') == std::string_view::npos;
  return OpenWith(path, how);
}

DosResult DosFileSystem::Read(int handle, std::span<std::uint8_t> buffer) {
  OpenFile* file = FindHandle(handle);
  if (file == nullptr) return {DosError::kInvalidHandle};
  if (!file->canRead) return {DosError::kAccessDenied};
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t n = ::read(file->fd, buffer.data() + done, buffer.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {HostError(errno), static_cast<std::uint32_t>(done)};
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return {DosError::kNone, static_cast<std::uint32_t>(done)};
}

DosResult DosFileSystem::WriteRaw(OpenFile& file, const std::uint8_t* data, std::size_t count) {
  BeforeStep(Step::kWrite);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(file.fd, data + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {HostError(errno), static_cast<std::uint32_t>(done)};
    }
    done += static_cast<std::size_t>(n);
  }
  return {DosError::kNone, static_cast<std::uint32_t>(done)};
}

DosResult DosFileSystem::Write(int handle, std::span<const std::uint8_t> data) {
  OpenFile* file = FindHandle(handle);
  if (file == nullptr) return {DosError::kInvalidHandle};
  if (!file->canWrite) return {DosError::kAccessDenied};
  if (file->writeProtected) return {Critical(kCriticalWriteProtect)};
  if (!file->text) return WriteRaw(*file, data.data(), data.size());

  std::vector<std::uint8_t> out;
  out.reserve(data.size() + data.size() / 16 + 2);
  for (std::uint8_t byte : data) {
    if (byte == '\n') out.push_back('\r');
    out.push_back(byte);
  }
  DosResult written = WriteRaw(*file, out.data(), out.size());
  if (!written.ok()) {
    // Report how many bytes of the caller's data reached the file.
    std::uint32_t taken = 0;
    std::size_t pos = 0;
    for (std::uint8_t byte : data) {
      pos += byte == '\n' ? 2 : 1;
      if (pos > written.value) break;
      ++taken;
    }
    written.value = taken;
    return written;
  }
  written.value = static_cast<std::uint32_t>(data.size());
  return written;
}

DosResult DosFileSystem::Write(int handle, std::string_view text) {
  return Write(handle, std::span<const std::uint8_t>(
                           reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

DosResult DosFileSystem::ReadLine(int handle, std::string& line) {
  line.clear();
  OpenFile* file = FindHandle(handle);
  if (file == nullptr) return {DosError::kInvalidHandle};
  if (!file->canRead) return {DosError::kAccessDenied};
  bool any = false;
  char chunk[256];
  for (;;) {
    const ssize_t n = ::read(file->fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {HostError(errno)};
    }
    if (n == 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      const char c = chunk[i];
      if (c == '\x1A' && file->text) {
        // Ctrl-Z ends a text file; stay on it so that later reads end there too.
        ::lseek(file->fd, static_cast<off_t>(i - n), SEEK_CUR);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return {DosError::kNone, any ? 1u : 0u};
      }
      if (c == '\n') {
        ::lseek(file->fd, static_cast<off_t>(i + 1 - n), SEEK_CUR);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return {DosError::kNone, 1};
      }
      line += c;
      any = true;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return {DosError::kNone, any ? 1u : 0u};
}

DosResult DosFileSystem::WriteAt(int handle, std::int64_t offset, std::span<const std::uint8_t> data) {
  OpenFile* file = FindHandle(handle);
  if (file == nullptr) return {DosError::kInvalidHandle};
  if (file->text) return {DosError::kInvalidFunction};
  if (!file->canWrite) return {DosError::kAccessDenied};
  if (file->writeProtected) return {Critical(kCriticalWriteProtect)};
  if (offset < 0) return {DosError::kInvalidFunction};
  BeforeStep(Step::kWrite);
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::pwrite(file->fd, data.data() + done, data.size() - done, static_cast<off_t>(offset) +
                                                                                   static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return {HostError(errno), static_cast<std::uint32_t>(done)};
    }
    done += static_cast<std::size_t>(n);
  }
  return {DosError::kNone, static_cast<std::uint32_t>(done)};
}

DosResult DosFileSystem::Seek(int handle, std::int64_t offset, SeekOrigin origin) {
  OpenFile* file = FindHandle(handle);
  if (file == nullptr) return {DosError::kInvalidHandle};
  const int whence = origin == SeekOrigin::kStart     ? SEEK_SET
                     : origin == SeekOrigin::kCurrent ? SEEK_CUR
                                                      : SEEK_END;
  const off_t pos = ::lseek(file->fd, static_cast<off_t>(offset), whence);
  if (pos < 0) return {DosError::kInvalidFunction};
  return {DosError::kNone, static_cast<std::uint32_t>(std::min<off_t>(pos, 0xFFFFFFFF))};
}

DosResult DosFileSystem::Commit(int handle) {
  OpenFile* file = FindHandle(handle);
  if (file == nullptr) return {DosError::kInvalidHandle};
  BeforeStep(Step::kCommit);
  while (::fsync(file->fd) != 0) {
    if (errno != EINTR) return {HostError(errno)};
  }
  return {};
}

DosResult DosFileSystem::Close(int handle) {
  OpenFile* file = FindHandle(handle);
  if (file == nullptr) return {DosError::kInvalidHandle};
  ::close(file->fd);
  handles_[static_cast<std::size_t>(handle)].reset();
  return {};
}

void DosFileSystem::CloseAll() {
  for (int h = kFirstHandle; h < kHandleCount; ++h) Close(h);
}

DosResult DosFileSystem::Delete(std::string_view path) {
  const Resolved r = Resolve(path);
  if (!r.ok()) return {r.error};
  if (!r.exists) return {DosError::kFileNotFound};
  if (r.isDirectory) return {DosError::kAccessDenied};
  if (r.drive->readOnly) return {Critical(kCriticalWriteProtect)};
  struct stat st {};
  // A file without write permission is a read-only file to DOS, which will not delete it.
  if (::stat(r.hostPath.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0) {
    return {DosError::kAccessDenied};
  }
  BeforeStep(Step::kDelete);
  if (::unlink(r.hostPath.c_str()) != 0) return {HostError(errno)};
  return {};
}

DosResult DosFileSystem::Rename(std::string_view from, std::string_view to) {
  return Move(from, to, false, false);
}

DosResult DosFileSystem::Replace(std::string_view from, std::string_view to, DirectoryCommit commit) {
  return Move(from, to, true, commit == DirectoryCommit::kNow);
}

DosResult DosFileSystem::Move(std::string_view from, std::string_view to, bool replace, bool commitDirectory) {
  const ParsedPath target = ParseDosPath(to, current_);
  if (!target.ok()) return {target.error};
  const Resolved source = Resolve(from);
  if (!source.ok()) return {source.error};
  if (target.path.drive != source.path.drive) return {DosError::kNotSameDevice};
  if (!source.exists) return {DosError::kFileNotFound};
  const Resolved dest = ResolveParsed(target.path);
  if (!dest.ok()) return {dest.error};
  if (source.path.IsRoot() || dest.path.IsRoot()) return {DosError::kAccessDenied};
  std::string destPath;
  if (dest.exists) {
    struct stat a {}, b {};
    if (::stat(source.hostPath.c_str(), &a) != 0 || ::stat(dest.hostPath.c_str(), &b) != 0) {
      return {DosError::kAccessDenied};
    }
    const bool sameFile = a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    if (replace && !sameFile) {
      // Only a plain file that DOS could delete is replaced; it keeps its spelling.
      if (!S_ISREG(a.st_mode) || !S_ISREG(b.st_mode) || (b.st_mode & S_IWUSR) == 0) {
        return {DosError::kAccessDenied};
      }
      destPath = dest.hostPath;
    } else if (!sameFile) {
      // Only a change of the name's case may land on an existing entry: the same file.
      return {DosError::kAccessDenied};
    }
  }
  if (source.drive->readOnly) return {Critical(kCriticalWriteProtect)};
  const std::string destDir = dest.hostPath.substr(0, dest.hostPath.rfind('/'));
  if (destPath.empty()) destPath = Join(destDir.empty() ? "/" : destDir, dest.path.parts.back());
  BeforeStep(Step::kRename);
  if (::rename(source.hostPath.c_str(), destPath.c_str()) != 0) return {HostError(errno)};
  if (source.isDirectory) ForgetResolvedPaths();
  if (replace && commitDirectory) {
    // The new directory entry must be on the disk too, or a crash could bring the old back.
    const int dir = ::open(destDir.empty() ? "/" : destDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return {HostError(errno)};
    BeforeStep(Step::kCommit);  // the directory's own commit is a step of its own
    int synced = 0;
    while ((synced = ::fsync(dir)) != 0 && errno == EINTR) {
    }
    const int err = errno;
    ::close(dir);
    // Some file systems cannot sync a directory (EINVAL); the rename itself has been made.
    if (synced != 0 && err != EINVAL) return {HostError(err)};
  }
  return {};
}

bool DosFileSystem::FileExists(std::string_view path) {
  const Resolved r = Resolve(path);
  return r.ok() && r.exists && r.isRegular;
}

DosResult DosFileSystem::FindFirst(std::string_view pattern, std::uint8_t attributeMask,
                                   DosFindData& found) {
  found.search = {};
  ForgetResolvedPaths();  // a directory list is read afresh, and so are the paths
  ParsedPath parsed = ParseDosPath(pattern, current_, true);
  if (!parsed.ok()) return {parsed.error};
  if (parsed.path.parts.empty()) return {DosError::kNoMoreFiles};
  const std::string namePattern = parsed.path.parts.back();
  parsed.path.parts.pop_back();
  const Resolved dir = ResolveParsed(parsed.path);
  if (!dir.ok()) return {dir.error};
  if (!dir.exists || !dir.isDirectory) return {DosError::kPathNotFound};

  DIR* d = ::opendir(dir.hostPath.c_str());
  if (d == nullptr) return {HostError(errno, DosError::kPathNotFound)};
  std::vector<std::pair<std::string, std::string>> matches;  // (DOS name, host name)
  while (const dirent* entry = ::readdir(d)) {
    const std::string_view host = entry->d_name;
    if (!IsValidDosName(host) || !MatchesDosPattern(namePattern, host)) continue;
    matches.emplace_back(UpperDosName(host), std::string(host));
  }
  ::closedir(d);
  // Byte order puts the upper-case spelling of a name first, the one a lookup prefers; the
  // other spellings of that name are the same DOS file and are not reported again.
  std::sort(matches.begin(), matches.end());
  matches.erase(std::unique(matches.begin(), matches.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                matches.end());

  DosFindData::Search& search = found.search;
  search.rootDir = RealPath(dir.drive->hostDir).value_or(dir.drive->hostDir);
  search.hostDir = dir.hostPath;
  for (auto& m : matches) search.hostNames.push_back(std::move(m.second));
  search.mask = attributeMask;
  search.drive = parsed.path.drive;
  return FindNext(found);
}

DosResult DosFileSystem::FindNext(DosFindData& found) {
  DosFindData::Search& search = found.search;
  while (search.next < search.hostNames.size()) {
    const std::string& name = search.hostNames[search.next++];
    const std::string host = Join(search.hostDir, name);
    struct stat st {};
    if (::lstat(host.c_str(), &st) != 0) continue;  // gone since the search began
    if (S_ISLNK(st.st_mode)) {
      const std::optional<std::string> real = RealPath(host);
      if (!real || !IsWithin(*real, search.rootDir)) continue;
      if (::stat(host.c_str(), &st) != 0) continue;
    }
    std::uint8_t attribute = 0;
    if (S_ISDIR(st.st_mode)) {
      if ((search.mask & kAttrDirectory) == 0) continue;
      attribute = kAttrDirectory;
    } else if (S_ISREG(st.st_mode)) {
      attribute = kAttrArchive;
      if ((st.st_mode & S_IWUSR) == 0) attribute |= kAttrReadOnly;
    } else {
      continue;  // devices, pipes and sockets are nothing DOS would list
    }
    found.name = UpperDosName(name);
    found.attribute = attribute;
    found.size = S_ISREG(st.st_mode)
                     ? static_cast<std::uint32_t>(std::min<off_t>(st.st_size, 0xFFFFFFFF))
                     : 0;
    std::tie(found.date, found.time) = DosStamp(st.st_mtime);
    return {};
  }
  return {DosError::kNoMoreFiles};
}

DiskSpace DiskSpaceRecord(std::uint64_t freeBytes, std::uint64_t totalBytes,
                          std::uint64_t blockSize) {
  constexpr std::uint64_t kSector = 512;
  DiskSpace space;
  space.freeBytes = freeBytes;
  space.totalBytes = totalBytes;
  std::uint64_t sectors = 1;
  while (sectors < 64 && sectors * kSector < blockSize) sectors *= 2;
  while (sectors < 64 && totalBytes / (sectors * kSector) > 0xFFFF) sectors *= 2;
  space.bytesPerSector = static_cast<std::uint16_t>(kSector);
  space.sectorsPerCluster = static_cast<std::uint16_t>(sectors);
  space.totalClusters = Clamp16(totalBytes / (sectors * kSector));
  space.availableClusters = Clamp16(freeBytes / (sectors * kSector));
  return space;
}

char DosFileSystem::CurrentDrive() const { return static_cast<char>('A' + current_.drive); }

DosResult DosFileSystem::SelectDrive(char drive) {
  const std::optional<int> index = DriveMap::DriveIndex(drive);
  if (!index) return {DosError::kInvalidDrive};
  current_.drive = *index;
  return {DosError::kNone, DriveMap::kDriveCount};
}

std::string DosFileSystem::CurrentDirectory(char drive) const {
  const std::optional<int> index = drive == 0 ? current_.drive : DriveMap::DriveIndex(drive);
  if (!index) return {};
  DosPath path{*index, current_.dirs[static_cast<std::size_t>(*index)]};
  return path.DirectoryText();
}

std::string DosFileSystem::CurrentPath() const {
  DosPath path{current_.drive, current_.dirs[static_cast<std::size_t>(current_.drive)]};
  return path.Text();
}

DosResult DosFileSystem::ChangeDirectory(std::string_view path) {
  const Resolved r = Resolve(path);
  if (!r.ok()) return {r.error};
  if (!r.exists || !r.isDirectory) return {DosError::kPathNotFound};
  auto& dir = current_.dirs[static_cast<std::size_t>(r.path.drive)];
  dir.clear();
  for (const std::string& part : r.path.parts) dir.push_back(UpperDosName(part));
  return {};
}

DosResult DosFileSystem::MakeDirectory(std::string_view path) {
  const Resolved r = Resolve(path);
  if (!r.ok()) return {r.error};
  if (r.exists) return {DosError::kAccessDenied};
  if (r.drive->readOnly) return {Critical(kCriticalWriteProtect)};
  if (::mkdir(r.hostPath.c_str(), 0777) != 0) return {HostError(errno, DosError::kPathNotFound)};
  ForgetResolvedPaths();
  return {};
}

bool DosFileSystem::IsCurrentDirectory(const DosPath& path) const {
  const auto& dir = current_.dirs[static_cast<std::size_t>(path.drive)];
  if (dir.size() != path.parts.size()) return false;
  for (std::size_t i = 0; i < dir.size(); ++i) {
    if (dir[i] != UpperDosName(path.parts[i])) return false;
  }
  return true;
}

DosResult DosFileSystem::RemoveDirectory(std::string_view path) {
  const Resolved r = Resolve(path);
  if (!r.ok()) return {r.error};
  if (!r.exists || !r.isDirectory) return {DosError::kPathNotFound};
  if (r.path.IsRoot()) return {DosError::kAccessDenied};
  if (IsCurrentDirectory(r.path)) return {DosError::kCurrentDirectory};
  if (r.drive->readOnly) return {Critical(kCriticalWriteProtect)};
  if (::rmdir(r.hostPath.c_str()) != 0) return {HostError(errno, DosError::kPathNotFound)};
  ForgetResolvedPaths();
  return {};
}

DiskSpace DosFileSystem::FreeSpace(char drive) {
  DiskSpace space;
  const std::optional<int> index = drive == 0 ? current_.drive : DriveMap::DriveIndex(drive);
  if (!index) {
    space.error = DosError::kInvalidDrive;
    return space;
  }
  const Resolved root = ResolveParsed(DosPath{*index, {}});
  if (!root.ok()) {
    space.error = root.error;
    return space;
  }
  struct statvfs vfs {};
  if (::statvfs(root.hostPath.c_str(), &vfs) != 0) {
    space.error = HostError(errno, DosError::kInvalidDrive);
    return space;
  }
  const std::uint64_t unit = vfs.f_frsize != 0 ? vfs.f_frsize : vfs.f_bsize;
  return DiskSpaceRecord(static_cast<std::uint64_t>(vfs.f_bavail) * unit,
                         static_cast<std::uint64_t>(vfs.f_blocks) * unit, unit);
}

HostPath DosFileSystem::ResolveHostPath(std::string_view path) {
  const Resolved r = Resolve(path);
  if (!r.ok()) return {r.error, {}};
  return {DosError::kNone, r.hostPath};
}

}  // namespace kelvra::platform
