#include "platform/dos_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <vector>

#include "tests/platform/temp_dir.h"

namespace kelvra::platform {
namespace {

using testing::TempDir;

// C: a writable drive, B: a read-only one, every other drive unmapped.
class DosFilesTest : public ::testing::Test {
 protected:
  DosFilesTest() : fs_(MakeMap()) {
    fs_.SetCriticalErrorHandler([this](int code) { criticals_.push_back(code); });
  }

  DriveMap MakeMap() {
    DriveMap map;
    map.Map('C', tmp_.MakeDir("c"));
    map.Map('B', tmp_.MakeDir("b"), true);
    return map;
  }

  std::string ReadAll(std::string_view path) {
    const DosResult h = fs_.Open(path, DosAccess::kRead);
    EXPECT_TRUE(h.ok()) << path;
    std::string text;
    std::uint8_t buf[64];
    for (;;) {
      const DosResult n = fs_.Read(static_cast<int>(h.value), buf);
      if (!n.ok() || n.value == 0) break;
      text.append(reinterpret_cast<const char*>(buf), n.value);
    }
    fs_.Close(static_cast<int>(h.value));
    return text;
  }

  std::vector<std::string> ReadLines(const std::string& bytes, const char* mode) {
    tmp_.Write("c/LINES.TXT", bytes);
    const DosResult h = fs_.OpenStream("C:\\LINES.TXT", mode);
    EXPECT_TRUE(h.ok());
    std::vector<std::string> lines;
    std::string line;
    while (fs_.ReadLine(static_cast<int>(h.value), line).value == 1) lines.push_back(line);
    fs_.Close(static_cast<int>(h.value));
    return lines;
  }

  TempDir tmp_;
  DosFileSystem fs_;
  std::vector<int> criticals_;
};

TEST_F(DosFilesTest, LookupsIgnoreCaseAndNewFilesTakeTheSpelling) {
  tmp_.MakeDir("c/Tax");
  tmp_.Write("c/Tax/smith.r93", "lower");
  EXPECT_EQ(ReadAll("C:\\TAX\\SMITH.R93"), "lower");
  EXPECT_TRUE(fs_.FileExists("c:\\tax\\Smith.R93"));

  const DosResult h = fs_.Create("C:\\TAX\\SMITH.R93");  // the same file, truncated
  ASSERT_TRUE(h.ok());
  fs_.Close(static_cast<int>(h.value));
  EXPECT_EQ(tmp_.Read("c/Tax/smith.r93"), "");
  EXPECT_FALSE(tmp_.Exists("c/Tax/SMITH.R93"));

  const DosResult n = fs_.Create("C:\\TAX\\JONES.R93");
  ASSERT_TRUE(n.ok());
  fs_.Close(static_cast<int>(n.value));
  EXPECT_TRUE(tmp_.Exists("c/Tax/JONES.R93"));
}

TEST_F(DosFilesTest, HandlesReadWriteAndSeek) {
  const DosResult h = fs_.Create("C:\\DATA.BIN");
  ASSERT_TRUE(h.ok());
  const int fd = static_cast<int>(h.value);
  EXPECT_GE(fd, DosFileSystem::kFirstHandle);
  EXPECT_EQ(fs_.Write(fd, std::string_view("abcdef")).value, 6u);
  EXPECT_EQ(fs_.Seek(fd, 2, SeekOrigin::kStart).value, 2u);
  std::uint8_t buf[3];
  EXPECT_EQ(fs_.Read(fd, buf).value, 3u);
  EXPECT_EQ(std::string(buf, buf + 3), "cde");
  EXPECT_EQ(fs_.Seek(fd, -1, SeekOrigin::kCurrent).value, 4u);
  EXPECT_EQ(fs_.Seek(fd, 0, SeekOrigin::kEnd).value, 6u);
  EXPECT_EQ(fs_.Read(fd, buf).value, 0u) << "at the end";
  EXPECT_FALSE(fs_.Seek(fd, -10, SeekOrigin::kCurrent).ok());
  EXPECT_TRUE(fs_.Close(fd).ok());
  EXPECT_EQ(fs_.Read(fd, buf).error, DosError::kInvalidHandle);
  EXPECT_EQ(fs_.Close(fd).error, DosError::kInvalidHandle);

  const DosResult w = fs_.Open("C:\\DATA.BIN", DosAccess::kWrite);
  ASSERT_TRUE(w.ok());
  EXPECT_EQ(fs_.Read(static_cast<int>(w.value), buf).error, DosError::kAccessDenied);
  fs_.Close(static_cast<int>(w.value));
  const DosResult r = fs_.Open("C:\\DATA.BIN", DosAccess::kRead);
  EXPECT_EQ(fs_.Write(static_cast<int>(r.value), std::string_view("x")).error,
            DosError::kAccessDenied);
  fs_.Close(static_cast<int>(r.value));

  EXPECT_EQ(fs_.Open("C:\\MISSING.BIN", DosAccess::kRead).error, DosError::kFileNotFound);
  EXPECT_EQ(fs_.Open("C:\\NODIR\\DATA.BIN", DosAccess::kRead).error, DosError::kPathNotFound);
  EXPECT_EQ(fs_.CreateNew("C:\\DATA.BIN").error, DosError::kFileExists);
  tmp_.MakeDir("c/DIR");
  EXPECT_EQ(fs_.Open("C:\\DIR", DosAccess::kRead).error, DosError::kAccessDenied);
}

TEST_F(DosFilesTest, HandlesRunOutLikeDos) {
  tmp_.Write("c/F.TXT", "x");
  std::vector<int> open;
  for (;;) {
    const DosResult h = fs_.Open("C:\\F.TXT", DosAccess::kRead);
    if (!h.ok()) {
      EXPECT_EQ(h.error, DosError::kTooManyOpenFiles);
      break;
    }
    open.push_back(static_cast<int>(h.value));
  }
  EXPECT_EQ(open.size(), std::size_t{DosFileSystem::kHandleCount - DosFileSystem::kFirstHandle});
  fs_.CloseAll();
  EXPECT_TRUE(fs_.Open("C:\\F.TXT", DosAccess::kRead).ok());
}

TEST_F(DosFilesTest, StreamModes) {
  auto write = [this](const char* mode, std::string_view text) {
    const DosResult h = fs_.OpenStream("C:\\OUT.TXT", mode);
    ASSERT_TRUE(h.ok()) << mode;
    EXPECT_EQ(fs_.Write(static_cast<int>(h.value), text).value, text.size()) << mode;
    fs_.Close(static_cast<int>(h.value));
  };
  write("w", "one\ntwo\n");
  EXPECT_EQ(tmp_.Read("c/OUT.TXT"), "one\r\ntwo\r\n") << "text writes CR LF";
  write("ab", "3\n");
  EXPECT_EQ(tmp_.Read("c/OUT.TXT"), "one\r\ntwo\r\n3\n") << "binary appends as it is";
  write("r+b", "ONE");
  EXPECT_EQ(tmp_.Read("c/OUT.TXT"), "ONE\r\ntwo\r\n3\n") << "update does not truncate";
  write("wb", "x\n");
  EXPECT_EQ(tmp_.Read("c/OUT.TXT"), "x\n");

  const DosResult rw = fs_.OpenStream("C:\\TEMP!.S93", "w+b");
  ASSERT_TRUE(rw.ok());
  const int h = static_cast<int>(rw.value);
  fs_.Write(h, std::string_view("park"));
  fs_.Seek(h, 0, SeekOrigin::kStart);
  std::uint8_t buf[4];
  EXPECT_EQ(fs_.Read(h, buf).value, 4u);
  fs_.Close(h);

  EXPECT_EQ(fs_.OpenStream("C:\\MISSING.TXT", "r").error, DosError::kFileNotFound);
  EXPECT_EQ(fs_.OpenStream("C:\\OUT.TXT", "x").error, DosError::kInvalidAccess);
  EXPECT_EQ(fs_.OpenStream("C:\\OUT.TXT", "rq").error, DosError::kInvalidAccess);
}

TEST_F(DosFilesTest, ReadLineTakesCrLfAndLfEnds) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(ReadLines("A\r\nB\nC", "r"), (Lines{"A", "B", "C"}));
  EXPECT_EQ(ReadLines("\n\nX\r\n", "r"), (Lines{"", "", "X"}));
  EXPECT_EQ(ReadLines("", "r"), Lines{});
  EXPECT_EQ(ReadLines("A\rB\r\n", "r"), Lines{"A\rB"}) << "a lone CR is data";
  EXPECT_EQ(ReadLines(std::string(300, 'L') + "\nshort\n", "r"),
            (Lines{std::string(300, 'L'), "short"}));
  EXPECT_EQ(ReadLines("A\r\n\x1A" "JUNK\r\n", "r"), Lines{"A"}) << "Ctrl-Z ends a text file";
  EXPECT_EQ(ReadLines("A\r\n\x1A" "B\n", "rb"), (Lines{"A", "\x1A" "B"}));
}

TEST_F(DosFilesTest, RenameAndDelete) {
  tmp_.Write("c/A.R93", "a");
  tmp_.Write("c/B.R93", "b");
  tmp_.MakeDir("c/SUB");
  EXPECT_TRUE(fs_.Rename("C:\\A.R93", "C:\\A.BAK").ok());
  EXPECT_EQ(tmp_.Read("c/A.BAK"), "a");
  EXPECT_FALSE(tmp_.Exists("c/A.R93"));
  EXPECT_EQ(fs_.Rename("C:\\A.BAK", "C:\\B.R93").error, DosError::kAccessDenied);
  EXPECT_EQ(fs_.Rename("C:\\GONE.R93", "C:\\X.R93").error, DosError::kFileNotFound);
  EXPECT_EQ(fs_.Rename("C:\\A.BAK", "B:\\A.BAK").error, DosError::kNotSameDevice);
  EXPECT_EQ(fs_.Rename("C:\\A.BAK", "C:\\NODIR\\A.BAK").error, DosError::kPathNotFound);
  EXPECT_TRUE(fs_.Rename("C:\\A.BAK", "C:\\SUB\\A.R93").ok()) << "moves within the drive";
  EXPECT_EQ(tmp_.Read("c/SUB/A.R93"), "a");

  tmp_.Write("c/lower.r93", "l");
  EXPECT_TRUE(fs_.Rename("C:\\LOWER.R93", "C:\\LOWER.R93").ok()) << "a change of case";
  EXPECT_TRUE(tmp_.Exists("c/LOWER.R93"));
  EXPECT_FALSE(tmp_.Exists("c/lower.r93"));

  EXPECT_TRUE(fs_.Delete("c:\\b.r93").ok());
  EXPECT_FALSE(tmp_.Exists("c/B.R93"));
  EXPECT_EQ(fs_.Delete("C:\\B.R93").error, DosError::kFileNotFound);
  EXPECT_EQ(fs_.Delete("C:\\SUB").error, DosError::kAccessDenied);
  EXPECT_TRUE(criticals_.empty());
}

TEST_F(DosFilesTest, ReplaceTakesTheTargetsPlaceInOneStep) {
  tmp_.Write("c/new.$$$", "new");
  tmp_.Write("c/smith.r93", "old");
  EXPECT_TRUE(fs_.Replace("C:\\NEW.$$$", "C:\\SMITH.R93").ok());
  EXPECT_EQ(tmp_.Read("c/smith.r93"), "new") << "the old file's spelling stays";
  EXPECT_FALSE(tmp_.Exists("c/new.$$$"));
  EXPECT_FALSE(tmp_.Exists("c/SMITH.R93"));

  tmp_.Write("c/A.$$$", "a");
  EXPECT_TRUE(fs_.Replace("C:\\A.$$$", "C:\\A.R93").ok()) << "no target: a plain rename";
  EXPECT_EQ(tmp_.Read("c/A.R93"), "a");

  // What DOS could not delete is not replaced, and the source stays where it was.
  tmp_.Write("c/B.$$$", "b");
  tmp_.MakeDir("c/DIR.R93");
  tmp_.Write("c/RO.R93", "read-only");
  std::filesystem::permissions(tmp_.Sub("c/RO.R93"), std::filesystem::perms::owner_read);
  EXPECT_EQ(fs_.Replace("C:\\B.$$$", "C:\\DIR.R93").error, DosError::kAccessDenied);
  EXPECT_EQ(fs_.Replace("C:\\B.$$$", "C:\\RO.R93").error, DosError::kAccessDenied);
  EXPECT_EQ(fs_.Replace("C:\\B.$$$", "B:\\B.R93").error, DosError::kNotSameDevice);
  EXPECT_EQ(tmp_.Read("c/B.$$$"), "b");
  EXPECT_EQ(tmp_.Read("c/RO.R93"), "read-only");
  EXPECT_TRUE(criticals_.empty());
}

TEST_F(DosFilesTest, CommitAndAFileTooLargeForTheDisk) {
  const DosResult h = fs_.Create("C:\\A.$$$");
  ASSERT_TRUE(h.ok());
  const int handle = static_cast<int>(h.value);
  EXPECT_TRUE(fs_.Write(handle, std::string_view("abc")).ok());
  EXPECT_TRUE(fs_.Commit(handle).ok());
  EXPECT_EQ(fs_.Commit(DosFileSystem::kHandleCount - 1).error, DosError::kInvalidHandle);

  // A file the host will not let grow is a full disk, with the bytes that fitted reported.
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 5;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const DosResult full = fs_.Write(handle, std::string_view("defgh"));
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(full.error, DosError::kDiskFull);
  EXPECT_EQ(full.value, 2u);
  fs_.Close(handle);
  EXPECT_EQ(tmp_.Read("c/A.$$$"), "abcde");
}

TEST_F(DosFilesTest, PathsNeverLeaveTheDrive) {
  tmp_.Write("outside.txt", "secret");
  const DosResult h = fs_.Create("C:\\..\\..\\ESCAPE.TXT");
  ASSERT_TRUE(h.ok());
  fs_.Close(static_cast<int>(h.value));
  EXPECT_TRUE(tmp_.Exists("c/ESCAPE.TXT"));
  EXPECT_FALSE(tmp_.Exists("ESCAPE.TXT"));
  EXPECT_EQ(fs_.ResolveHostPath("C:\\..\\X.LDT").path, tmp_.Sub("c/X.LDT"));

  // A host link that leads off the drive is refused, and find does not show it.
  ASSERT_EQ(::symlink(tmp_.Sub("outside.txt").c_str(), tmp_.Sub("c/LINK.TXT").c_str()), 0);
  ASSERT_EQ(::symlink(tmp_.path().c_str(), tmp_.Sub("c/UP").c_str()), 0);
  ASSERT_EQ(::symlink("ESCAPE.TXT", tmp_.Sub("c/INSIDE.TXT").c_str()), 0);
  ASSERT_EQ(::symlink(tmp_.Sub("nowhere").c_str(), tmp_.Sub("c/DANGLE.TXT").c_str()), 0);
  EXPECT_EQ(fs_.Open("C:\\LINK.TXT", DosAccess::kRead).error, DosError::kAccessDenied);
  EXPECT_EQ(fs_.Open("C:\\UP\\OUTSIDE.TXT", DosAccess::kRead).error, DosError::kAccessDenied);
  EXPECT_EQ(fs_.Create("C:\\DANGLE.TXT").error, DosError::kAccessDenied);
  EXPECT_FALSE(tmp_.Exists("nowhere"));
  EXPECT_TRUE(fs_.FileExists("C:\\INSIDE.TXT"));

  DosFindData found;
  std::vector<std::string> names;
  for (DosResult r = fs_.FindFirst("C:\\*.*", kAttrDirectory, found); r.ok(); r = fs_.FindNext(found)) {
    names.push_back(found.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"ESCAPE.TXT", "INSIDE.TXT"}));
}

std::time_t MakeLocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

void SetModified(const std::string& path, std::time_t when) {
  const timespec times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Only plain files open: a FIFO would block an open for reading until a writer came, and a
// device is nothing a return or a setting could be kept in.
TEST_F(DosFilesTest, OnlyPlainFilesOpenAndAFifoNeverBlocks) {
  ASSERT_EQ(::mkfifo(tmp_.Sub("c/X.R93").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", tmp_.Sub("c/ZERO.R93").c_str()), 0);
  ASSERT_EQ(::symlink("X.R93", tmp_.Sub("c/VIA.R93").c_str()), 0);
  for (const char* name : {"C:\\X.R93", "C:\\VIA.R93"}) {
    EXPECT_EQ(fs_.Open(name, DosAccess::kRead).error, DosError::kAccessDenied) << name;
    EXPECT_EQ(fs_.Open(name, DosAccess::kReadWrite).error, DosError::kAccessDenied) << name;
    for (const char* mode : {"rb", "r+b", "w+b", "ab"}) {
      EXPECT_EQ(fs_.OpenStream(name, mode).error, DosError::kAccessDenied) << name << " " << mode;
    }
    EXPECT_EQ(fs_.Create(name).error, DosError::kAccessDenied) << name;
    EXPECT_FALSE(fs_.FileExists(name)) << name;
  }
  // A link that leaves the drive is refused before its target is even looked at.
  EXPECT_FALSE(fs_.Open("C:\\ZERO.R93", DosAccess::kRead).ok());
  struct stat st {};
  ASSERT_EQ(::stat(tmp_.Sub("c/X.R93").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));  // left as it was
}

TEST_F(DosFilesTest, FindFirstAndNext) {
  tmp_.MakeDir("c/RETURNS/OLD.R93");
  tmp_.Write("c/RETURNS/smith.r93", "12345");
  tmp_.Write("c/RETURNS/SMITH.R93", "same DOS name");
  tmp_.Write("c/RETURNS/Adams.R93", "");
  tmp_.Write("c/RETURNS/SMITH.BAK", "");
  tmp_.Write("c/RETURNS/longername.r93", "");
  tmp_.Write("c/RETURNS/two.dots.r93", "");
  SetModified(tmp_.Sub("c/RETURNS/SMITH.R93"), MakeLocalTime(1994, 4, 15, 23, 59, 58));
  SetModified(tmp_.Sub("c/RETURNS/Adams.R93"), MakeLocalTime(1975, 6, 1, 12, 0, 0));

  DosFindData found;
  ASSERT_TRUE(fs_.FindFirst("C:\\RETURNS\\*.R93", 0, found).ok());
  EXPECT_EQ(found.name, "ADAMS.R93");
  EXPECT_EQ(found.attribute, kAttrArchive);
  EXPECT_EQ(found.date, DosDateWord(1980, 1, 1)) << "before 1980 reads as 1980";
  ASSERT_TRUE(fs_.FindNext(found).ok());
  EXPECT_EQ(found.name, "SMITH.R93");
  EXPECT_EQ(found.size, 13u) << "the upper-case spelling is the one found";
  EXPECT_EQ(found.date, (14 << 9) | (4 << 5) | 15);
  EXPECT_EQ(found.time, (23 << 11) | (59 << 5) | 29);
  EXPECT_EQ(fs_.FindNext(found).error, DosError::kNoMoreFiles);
  EXPECT_EQ(fs_.FindNext(found).error, DosError::kNoMoreFiles);

  std::vector<std::string> names;
  fs_.ChangeDirectory("C:\\RETURNS");
  for (DosResult r = fs_.FindFirst("SM??H.*", kAttrDirectory, found); r.ok(); r = fs_.FindNext(found)) {
    names.push_back(found.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"SMITH.BAK", "SMITH.R93"}));
  ASSERT_TRUE(fs_.FindFirst("OLD.*", kAttrDirectory, found).ok());
  EXPECT_EQ(found.attribute, kAttrDirectory);
  EXPECT_EQ(fs_.FindFirst("OLD.*", 0, found).error, DosError::kNoMoreFiles);
  EXPECT_EQ(fs_.FindFirst("*.R92", 0, found).error, DosError::kNoMoreFiles);
  EXPECT_EQ(fs_.FindFirst("C:\\NODIR\\*.*", 0, found).error, DosError::kPathNotFound);
}

TEST(DosDateWords, PackFieldsAsDos) {
  EXPECT_EQ(DosDateWord(1993, 12, 31), (13 << 9) | (12 << 5) | 31);
  EXPECT_EQ(DosDateWord(1980, 1, 1), (1 << 5) | 1);
  EXPECT_EQ(DosTimeWord(13, 45, 59), (13 << 11) | (45 << 5) | 29);
}

TEST_F(DosFilesTest, DrivesHaveTheirOwnCurrentDirectory) {
  tmp_.MakeDir("c/TAX/SUB");
  tmp_.Write("c/TAX/SUB/F.TXT", "f");
  EXPECT_EQ(fs_.CurrentDrive(), 'C');
  EXPECT_EQ(fs_.CurrentPath(), "C:\\");
  ASSERT_TRUE(fs_.ChangeDirectory("c:\\tax").ok());
  ASSERT_TRUE(fs_.ChangeDirectory("sub").ok());
  EXPECT_EQ(fs_.CurrentDirectory(), "TAX\\SUB");
  EXPECT_EQ(ReadAll("F.TXT"), "f");
  EXPECT_EQ(ReadAll("..\\SUB\\F.TXT"), "f");

  EXPECT_EQ(fs_.SelectDrive('b').value, 26u);
  EXPECT_EQ(fs_.CurrentDrive(), 'B');
  EXPECT_EQ(fs_.CurrentDirectory(), "");
  EXPECT_EQ(fs_.CurrentDirectory('C'), "TAX\\SUB") << "C: keeps its directory";
  EXPECT_EQ(ReadAll("C:F.TXT"), "f");
  EXPECT_EQ(fs_.SelectDrive('?').error, DosError::kInvalidDrive);
  EXPECT_EQ(fs_.ChangeDirectory("C:\\NONE").error, DosError::kPathNotFound);
  EXPECT_EQ(fs_.ChangeDirectory("C:\\TAX\\SUB\\F.TXT").error, DosError::kPathNotFound);
  EXPECT_EQ(fs_.SelectDrive('D').error, DosError::kNone) << "selecting touches no disk";
  EXPECT_TRUE(criticals_.empty());
}

TEST_F(DosFilesTest, MakeAndRemoveDirectories) {
  ASSERT_TRUE(fs_.MakeDirectory("C:\\Data").ok());
  EXPECT_TRUE(tmp_.Exists("c/Data"));
  EXPECT_EQ(fs_.MakeDirectory("C:\\DATA").error, DosError::kAccessDenied);
  EXPECT_EQ(fs_.MakeDirectory("C:\\NO\\DATA").error, DosError::kPathNotFound);
  tmp_.Write("c/Data/X", "");
  EXPECT_EQ(fs_.RemoveDirectory("C:\\DATA").error, DosError::kAccessDenied) << "not empty";
  ASSERT_TRUE(fs_.Delete("C:\\DATA\\X").ok());
  fs_.ChangeDirectory("C:\\DATA");
  EXPECT_EQ(fs_.RemoveDirectory("C:\\DATA").error, DosError::kCurrentDirectory);
  fs_.ChangeDirectory("\\");
  EXPECT_TRUE(fs_.RemoveDirectory("C:\\DATA").ok());
  EXPECT_EQ(fs_.RemoveDirectory("C:\\DATA").error, DosError::kPathNotFound);
}

TEST_F(DosFilesTest, UnmappedOrVanishedDriveIsNotReady) {
  EXPECT_EQ(fs_.LastCriticalError(), kNoCriticalError);
  EXPECT_EQ(fs_.Open("D:\\X.R93", DosAccess::kRead).error, DosError::kDriveNotReady);
  EXPECT_EQ(fs_.LastCriticalError(), kCriticalNotReady);
  EXPECT_EQ(criticals_, std::vector<int>{kCriticalNotReady});
  fs_.ResetCriticalError();
  EXPECT_EQ(fs_.LastCriticalError(), kNoCriticalError);

  const DiskSpace space = fs_.FreeSpace('D');
  EXPECT_FALSE(space.ok());
  EXPECT_EQ(space.DosFreeBytes(), 0u) << "failure counts as no space";
  DosFindData found;
  EXPECT_FALSE(fs_.FindFirst("D:*.*", 0, found).ok());
  EXPECT_FALSE(fs_.FileExists("D:\\X"));
  EXPECT_EQ(criticals_.size(), 4u);

  fs_.drives().Map('E', tmp_.Sub("gone"));
  criticals_.clear();
  EXPECT_EQ(fs_.Create("E:\\TEMP!.S93").error, DosError::kDriveNotReady);
  EXPECT_EQ(fs_.ChangeDirectory("E:\\").error, DosError::kDriveNotReady);
  EXPECT_EQ(criticals_, (std::vector<int>{kCriticalNotReady, kCriticalNotReady}));
}

TEST_F(DosFilesTest, ReadOnlyDriveIsWriteProtected) {
  tmp_.Write("b/FIFORMS.S93", "forms");
  EXPECT_EQ(ReadAll("B:\\FIFORMS.S93"), "forms");
  EXPECT_TRUE(criticals_.empty());

  EXPECT_EQ(fs_.Create("B:\\NEW.TXT").error, DosError::kWriteProtect);
  EXPECT_EQ(fs_.OpenStream("B:\\FIFORMS.S93", "wb").error, DosError::kWriteProtect);
  const DosResult h = fs_.Open("B:\\FIFORMS.S93", DosAccess::kReadWrite);
  ASSERT_TRUE(h.ok()) << "opening writes nothing";
  EXPECT_EQ(fs_.Write(static_cast<int>(h.value), std::string_view("x")).error,
            DosError::kWriteProtect);
  fs_.Close(static_cast<int>(h.value));
  EXPECT_EQ(fs_.Delete("B:\\FIFORMS.S93").error, DosError::kWriteProtect);
  EXPECT_EQ(fs_.Rename("B:\\FIFORMS.S93", "B:\\X").error, DosError::kWriteProtect);
  EXPECT_EQ(fs_.MakeDirectory("B:\\DIR").error, DosError::kWriteProtect);
  EXPECT_EQ(tmp_.Read("b/FIFORMS.S93"), "forms");
  EXPECT_FALSE(tmp_.Exists("b/NEW.TXT"));
  EXPECT_EQ(criticals_, std::vector<int>(6, kCriticalWriteProtect));
  EXPECT_EQ(fs_.LastCriticalError(), kCriticalWriteProtect);
}

TEST_F(DosFilesTest, FreeSpaceOfAMappedDrive) {
  const DiskSpace space = fs_.FreeSpace('C');
  ASSERT_TRUE(space.ok());
  EXPECT_GT(space.totalBytes, 0u);
  EXPECT_LE(space.freeBytes, space.totalBytes);
  EXPECT_EQ(space.bytesPerSector, 512);
  EXPECT_LE(space.DosFreeBytes(), space.freeBytes);
  EXPECT_EQ(fs_.FreeSpace(0).totalBytes, space.totalBytes) << "0 is the current drive";
  EXPECT_EQ(fs_.FreeSpace('!').error, DosError::kInvalidDrive);
}

TEST(DiskSpaceRecord, ClampsLikeDos) {
  const struct {
    std::uint64_t freeBytes, totalBytes, block;
    std::uint16_t sectors, available, total;
  } cases[] = {
      {20000, 1457664, 512, 1, 39, 2847},             // a 1.44 MB diskette
      {50u << 20, 100u << 20, 4096, 8, 12800, 25600},  // clusters of the host block
      {1ull << 40, 4ull << 40, 4096, 64, 0xFFFF, 0xFFFF},  // huge: about 2 GB
      {(1ull << 30), 3ull << 30, 4096, 64, 32768, 0xFFFF},
  };
  for (const auto& c : cases) {
    const DiskSpace s = DiskSpaceRecord(c.freeBytes, c.totalBytes, c.block);
    EXPECT_EQ(s.sectorsPerCluster, c.sectors) << c.totalBytes;
    EXPECT_EQ(s.availableClusters, c.available) << c.totalBytes;
    EXPECT_EQ(s.totalClusters, c.total) << c.totalBytes;
    EXPECT_EQ(s.bytesPerSector, 512);
  }
  EXPECT_EQ(DiskSpaceRecord(1ull << 40, 1ull << 41, 4096).DosTotalBytes(), 65535u * 32768u);
  EXPECT_EQ(DiskSpaceRecord(20000, 1457664, 512).DosFreeBytes(), 19968u)
      << "whole clusters only, so 20,000 free bytes read as less";
}

// Lookups remember the directories they resolved; a remembered directory that another
// program removes answers as it would have without the memory, and one the program renames
// is looked up afresh.
TEST_F(DosFilesTest, RememberedDirectoriesAnswerAsTheyNowStand) {
  tmp_.MakeDir("c/TAX/SUB");
  tmp_.Write("c/TAX/SUB/X.R93", "x");
  fs_.drives().Map('E', tmp_.MakeDir("e"));
  ASSERT_TRUE(fs_.FileExists("C:\\TAX\\SUB\\X.R93"));
  ASSERT_TRUE(fs_.ChangeDirectory("E:\\").ok());

  ASSERT_TRUE(fs_.Rename("C:\\TAX\\SUB", "C:\\TAX\\OLD").ok());
  EXPECT_FALSE(fs_.FileExists("C:\\TAX\\SUB\\X.R93"));
  EXPECT_EQ(fs_.Create("C:\\TAX\\SUB\\Y.R93").error, DosError::kPathNotFound);
  EXPECT_EQ(ReadAll("C:\\TAX\\OLD\\X.R93"), "x");

  std::filesystem::remove_all(tmp_.Sub("c/TAX/OLD"));
  EXPECT_EQ(fs_.Open("C:\\TAX\\OLD\\X.R93", DosAccess::kRead).error, DosError::kPathNotFound);
  EXPECT_EQ(fs_.Create("C:\\TAX\\OLD\\Y.R93").error, DosError::kPathNotFound);
  EXPECT_TRUE(fs_.Create("C:\\TAX\\Z.R93").ok());

  std::filesystem::remove_all(tmp_.Sub("e"));
  criticals_.clear();
  EXPECT_EQ(fs_.ChangeDirectory("E:\\").error, DosError::kDriveNotReady);
  EXPECT_EQ(fs_.Create("E:\\TEMP!.S93").error, DosError::kDriveNotReady);
  EXPECT_EQ(criticals_, (std::vector<int>{kCriticalNotReady, kCriticalNotReady}));
}

}  // namespace
}  // namespace kelvra::platform
