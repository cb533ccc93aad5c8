// The DOS file services the logic was written against, over a drive map: handles, stdio-like
// streams, find-first/next, current drive and directories, free space, DOS error numbers and
// the critical-error emulation. Names are looked up on the host ignoring case; new files get
// the name as the DOS path spells it. Nothing here throws: every operation answers success or
// a DOS error number.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dos_errors.h"
#include "platform/dos_path.h"
#include "platform/drive_map.h"

namespace kelvra::platform {

// Success, or the DOS error number of the failure; value is what the call returns (a handle, a
// byte count, a file position).
struct DosResult {
  DosError error = DosError::kNone;
  std::uint32_t value = 0;
  bool ok() const { return error == DosError::kNone; }
  explicit operator bool() const { return ok(); }
};

enum class DosAccess { kRead, kWrite, kReadWrite };
enum class SeekOrigin { kStart, kCurrent, kEnd };

// File attribute bits of find-first and its search mask.
inline constexpr std::uint8_t kAttrReadOnly = 0x01;
inline constexpr std::uint8_t kAttrHidden = 0x02;
inline constexpr std::uint8_t kAttrSystem = 0x04;
inline constexpr std::uint8_t kAttrVolume = 0x08;
inline constexpr std::uint8_t kAttrDirectory = 0x10;
inline constexpr std::uint8_t kAttrArchive = 0x20;

// DOS date and time words: date = (year - 1980) << 9 | month << 5 | day,
// time = hour << 11 | minute << 5 | second / 2. Years outside 1980..2107 are clamped.
std::uint16_t DosDateWord(int year, int month, int day);
std::uint16_t DosTimeWord(int hour, int minute, int second);

// What find-first and find-next report, like the DOS disk transfer area.
struct DosFindData {
  std::string name;  // 8.3, upper case
  std::uint8_t attribute = 0;
  std::uint16_t time = 0;
  std::uint16_t date = 0;
  std::uint32_t size = 0;

  // The search under way; callers leave it alone (it is the reserved part of the DTA).
  struct Search {
    std::string rootDir;  // real host directory of the drive's root
    std::string hostDir;
    std::vector<std::string> hostNames;  // matching names, in the order they are reported
    std::size_t next = 0;
    std::uint8_t mask = 0;
    int drive = -1;
  } search;
};

// Disk free space and capacity: exact bytes from the host, and the DOS function 36h record
// with its 16-bit values clamped as DOS clamps them (a huge disk reads as about 2 GB).
struct DiskSpace {
  DosError error = DosError::kNone;
  std::uint64_t freeBytes = 0;
  std::uint64_t totalBytes = 0;
  std::uint16_t sectorsPerCluster = 0;
  std::uint16_t availableClusters = 0;
  std::uint16_t bytesPerSector = 0;
  std::uint16_t totalClusters = 0;
  bool ok() const { return error == DosError::kNone; }
  // Free and total bytes as a DOS program computes them from the record.
  std::uint32_t DosFreeBytes() const {
    return std::uint32_t{availableClusters} * sectorsPerCluster * bytesPerSector;
  }
  std::uint32_t DosTotalBytes() const {
    return std::uint32_t{totalClusters} * sectorsPerCluster * bytesPerSector;
  }
};

// The record for a disk with these exact figures and host block size: 512-byte sectors,
// clusters of the block size, grown up to 64 sectors (32 KB) while the cluster count does not
// fit in 16 bits; past that the counts are clamped.
DiskSpace DiskSpaceRecord(std::uint64_t freeBytes, std::uint64_t totalBytes,
                          std::uint64_t blockSize);

struct HostPath {
  DosError error = DosError::kNone;
  std::string path;
  bool ok() const { return error == DosError::kNone; }
};

class DosFileSystem {
 public:
  // DOS gives a program 20 handles, of which 0..4 are the standard devices.
  static constexpr int kHandleCount = 20;
  static constexpr int kFirstHandle = 5;

  // Receives the code (0..15) of each critical error as it happens.
  using CriticalErrorHandler = std::function<void(int code)>;

  // A step that changes the disk, as the step hook is told of it.
  enum class Step { kWrite, kCommit, kDelete, kRename };
  // Called just before each write, commit, delete and rename (or replace) reaches the host,
  // after the checks that could refuse it. There is none unless a test sets one; a test may
  // end the process from it to leave the disk as a crash between two steps would.
  using StepHook = std::function<void(Step)>;

  explicit DosFileSystem(DriveMap drives);
  ~DosFileSystem();
  DosFileSystem(const DosFileSystem&) = delete;
  DosFileSystem& operator=(const DosFileSystem&) = delete;

  DriveMap& drives() { return drives_; }
  const DriveMap& drives() const { return drives_; }

  // Handles. Open does not create; Create creates or truncates (read/write); CreateNew fails
  // with 80 when the file exists. The value of the result is the handle. Only plain files
  // open: a directory, device, FIFO or socket is refused (5) at once, without blocking.
  DosResult Open(std::string_view path, DosAccess access);
  DosResult Create(std::string_view path);
  DosResult CreateNew(std::string_view path);
  // A stream in a stdio mode: "r", "w", "a", each optionally with '+', and 'b' for binary
  // (without 'b' the stream is text). Text streams write LF as CR LF.
  DosResult OpenStream(std::string_view path, std::string_view mode);
  // Value: bytes read (fewer at the end of the file). Bytes pass as they are in every mode.
  DosResult Read(int handle, std::span<std::uint8_t> buffer);
  // Value: bytes of data taken. A text stream writes each LF as CR LF. A full disk is a plain
  // failure (39) with the bytes written so far as the value.
  DosResult Write(int handle, std::span<const std::uint8_t> data);
  DosResult Write(int handle, std::string_view text);
  // One line without its end: LF and CR LF both end a line, a last line needs no end, and in a
  // text stream Ctrl-Z ends the file. Value 1 when a line was read, 0 at the end of the file.
  DosResult ReadLine(int handle, std::string& line);
  // Value: the new position from the start of the file.
  DosResult Seek(int handle, std::int64_t offset, SeekOrigin origin);
  // Writes at a position in one step, the file position left where it was; binary streams
  // and handles only (a text stream answers 1). Value and failures as Write's.
  DosResult WriteAt(int handle, std::int64_t offset, std::span<const std::uint8_t> data);
  // Puts everything written through the handle on the disk before answering, as DOS's commit
  // call does; what must survive a crash (a file about to replace another) is committed first.
  DosResult Commit(int handle);
  DosResult Close(int handle);
  void CloseAll();

  DosResult Delete(std::string_view path);
  // Within one drive (else 17); a file or directory may also move to another directory.
  DosResult Rename(std::string_view from, std::string_view to);
  // Renames a file over another in one step: at every moment the target name holds either the
  // old file or the new one, and the change is on the disk when the call answers. Without a
  // target it is a plain rename. A target that is a directory or a read-only file is refused
  // (5), as DOS would not delete it. A replace that another one in the same directory follows
  // at once may leave the directory's commit to it (DirectoryCommit::kLeftToTheNext): both changes are
  // on the disk when that one answers.
  enum class DirectoryCommit { kNow, kLeftToTheNext };
  DosResult Replace(std::string_view from, std::string_view to, DirectoryCommit commit = DirectoryCommit::kNow);
  // True when the path names an existing plain file (not a directory, device or FIFO).
  bool FileExists(std::string_view path);

  // Normal files are always reported; directories only when the mask has kAttrDirectory.
  // Host names that are not valid 8.3 names are skipped. 18 when nothing (more) matches.
  DosResult FindFirst(std::string_view pattern, std::uint8_t attributeMask, DosFindData& found);
  DosResult FindNext(DosFindData& found);

  // The current drive as its letter ('A'..'Z').
  char CurrentDrive() const;
  // Value: the number of drives, as DOS answers.
  DosResult SelectDrive(char drive);
  // The current directory of a drive (0 for the current drive) as DOS reports it: components
  // joined by backslashes, no drive and no leading backslash; empty at the root.
  std::string CurrentDirectory(char drive = 0) const;
  // The current drive and directory as a full path ("C:\TAX").
  std::string CurrentPath() const;
  DosResult ChangeDirectory(std::string_view path);
  DosResult MakeDirectory(std::string_view path);
  DosResult RemoveDirectory(std::string_view path);

  // Free space of a drive (0 for the current drive).
  DiskSpace FreeSpace(char drive = 0);

  // The host path a DOS path stands for (the file need not exist; its directory must).
  HostPath ResolveHostPath(std::string_view path);

  void SetCriticalErrorHandler(CriticalErrorHandler handler) { criticalHandler_ = std::move(handler); }
  // An empty hook turns it off again.
  void SetStepHook(StepHook hook) { stepHook_ = std::move(hook); }
  // The code of the last critical error, or kNoCriticalError.
  int LastCriticalError() const { return lastCritical_; }
  void ResetCriticalError() { lastCritical_ = kNoCriticalError; }

 private:
  struct OpenFile {
    int fd = -1;
    bool canRead = false;
    bool canWrite = false;
    bool text = false;
    bool writeProtected = false;  // opened for writing on a read-only drive
  };

  // A DOS path looked up on the host.
  struct Resolved {
    DosError error = DosError::kNone;
    DosPath path;
    const DriveMapping* drive = nullptr;
    std::string hostPath;
    bool exists = false;
    bool isDirectory = false;
    bool isRegular = false;  // a plain file: devices, FIFOs and sockets are none
    bool ok() const { return error == DosError::kNone; }
  };

  Resolved Resolve(std::string_view path, bool wildcardsInLastPart = false);
  Resolved ResolveParsed(const DosPath& path);
  // One lookup; stale is set when a directory it took from memory is no longer there.
  Resolved ResolveWalk(const DosPath& path, bool& stale);
  // Forgets the directories resolved so far: after the program renamed, deleted or made
  // entries, and when a directory list is read, they are looked up afresh.
  void ForgetResolvedPaths();
  DosError Critical(int code);
  DosError HostError(int err, DosError notFound = DosError::kFileNotFound);
  struct OpenSpec {
    bool read = false;
    bool write = false;
    bool create = false;
    bool truncate = false;
    bool exclusive = false;
    bool append = false;
    bool text = false;
  };
  DosResult OpenWith(std::string_view path, const OpenSpec& how);
  OpenFile* FindHandle(int handle);
  DosResult WriteRaw(OpenFile& file, const std::uint8_t* data, std::size_t count);
  DosResult Move(std::string_view from, std::string_view to, bool replace, bool commitDirectory);
  bool IsCurrentDirectory(const DosPath& path) const;
  void BeforeStep(Step step) {
    if (stepHook_) stepHook_(step);
  }

  DriveMap drives_;
  // What path lookups resolved: each drive directory's real host path, and each directory
  // under it (by the drive directory and its DOS names) to its host path. Files themselves
  // are always looked up, since other programs may add and remove them at any time.
  std::map<std::string, std::string> realRoots_;
  std::unordered_map<std::string, std::string> directories_;
  CurrentDirectories current_;
  std::array<std::optional<OpenFile>, kHandleCount> handles_{};
  CriticalErrorHandler criticalHandler_;
  StepHook stepHook_;
  int lastCritical_ = kNoCriticalError;
};

}  // namespace kelvra::platform
