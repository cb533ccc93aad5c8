// The temporary work file's name and its move to another temporary directory.
#include "core/temp_work_file.h"
#include "core/temp_work_records.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "platform/dos_files.h"
#include "platform/dos_path.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::core {
namespace {

// A separator is added only where one is needed: "C:\" already ends in one, "C:\TAX  " first loses
// its trailing blanks, and "B:" gets none, because "B:\" would mean the root instead of the
// drive's current directory.
TEST(TempWorkFileName, JoinsTheDirectoryByThePathRule) {
  EXPECT_EQ(TempWorkFileName("C:\\"), "C:\\TEMP!.S93");
  EXPECT_EQ(TempWorkFileName("C:\\TAX  "), "C:\\TAX\\TEMP!.S93");
  EXPECT_EQ(TempWorkFileName("B:"), "B:TEMP!.S93");
}

// C: writable with the directories OLD and NEW, B: read-only.
class MoveTempWorkFileTest : public ::testing::Test {
 protected:
  MoveTempWorkFileTest() : fs(MakeMap()) {}
  platform::DriveMap MakeMap() {
    tmp.MakeDir("c/OLD");
    tmp.MakeDir("c/NEW");
    platform::DriveMap map;
    map.Map('C', tmp.Sub("c"));
    // Mapped read-only, so that creating a file on B: fails.
    map.Map('B', tmp.MakeDir("b"), true);
    return map;
  }
  // A work file in C:\OLD holding parked data, open or closed.
  void MakeWorkFile(bool open) {
    tmp.Write("c/OLD/TEMP!.S93", kParked);
    temp.Name = "C:\\OLD\\TEMP!.S93";
    if (open) {
      const platform::DosResult h = fs.OpenStream(temp.Name, "r+b");
      ASSERT_TRUE(h.ok());
      temp.Handle = static_cast<int>(h.value);
    }
  }
  // Rewinds first, since the handle may stand anywhere. The buffer is 8 bytes longer than kParked,
  // so surplus bytes at the end of the file would make the comparison fail too.
  std::string ReadThroughHandle() {
    std::string bytes(kParked.size() + 8, '\0');
    fs.Seek(temp.Handle, 0, platform::SeekOrigin::kStart);
    const platform::DosResult n =
        fs.Read(temp.Handle, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    bytes.resize(n.value);
    return bytes;
  }

  // TEMP!, three letters or digits and .S93, in the directory given.
  static bool IsClaimedName(const std::string& name, const std::string& directory) {
    const std::string head = directory + "TEMP!";
    if (name.size() != head.size() + 7 || name.compare(0, head.size(), head) != 0) return false;
    if (name.substr(head.size() + 3) != ".S93") return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(head.size()),
                       name.begin() + static_cast<std::ptrdiff_t>(head.size() + 3),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
  }

  // More than one copy buffer, so that the copy goes round its loop.
  const std::string kParked = std::string(5000, 'x') + "parked copies";
  // Must stay declared before fs: members are built in this order, and fs is initialised from
  // MakeMap(), which already makes directories in tmp.
  platform::testing::TempDir tmp;
  platform::DosFileSystem fs;
  TempWorkFile temp;
};

TEST_F(MoveTempWorkFileTest, AnOpenFileMovesWithItsBytesAndStaysOpen) {
  for (const bool open : {true, false}) {
    MakeWorkFile(open);
    ASSERT_EQ(MoveTempWorkFile(fs, temp, "C:\\NEW"), 1);
    ASSERT_TRUE(IsClaimedName(temp.Name, "C:\\NEW\\")) << temp.Name;
    EXPECT_FALSE(tmp.Exists("c/OLD/TEMP!.S93"));
    const std::string host = tmp.Sub("c/NEW/") + temp.Name.substr(7);
    EXPECT_EQ(tmp.Read("c/NEW/" + temp.Name.substr(7)), kParked);
    ASSERT_TRUE(temp.IsOpen()) << open;  // a file opened for each use is left open too
    EXPECT_EQ(ReadThroughHandle(), kParked);
    CloseTempWorkFile(fs, temp);
    std::filesystem::remove(host);
  }
}

TEST_F(MoveTempWorkFileTest, AFileNotInUseOnlyTakesANewName) {
  temp.Name = "C:\\OLD\\TEMP!.S93";
  ASSERT_EQ(MoveTempWorkFile(fs, temp, "C:\\NEW"), 1);
  EXPECT_TRUE(IsClaimedName(temp.Name, "C:\\NEW\\")) << temp.Name;
  EXPECT_FALSE(temp.IsOpen());
}

// Programs side by side on one temporary directory each get a file of their own, created
// exclusively: a file already there, whoever left it, is never taken over.
TEST_F(MoveTempWorkFileTest, EachClaimIsAFileOfItsOwn) {
  std::set<std::string> names;
  for (int i = 0; i < 50; ++i) {
    TempWorkFile other;
    ASSERT_EQ(ClaimTempWorkFile(fs, other, "C:\\NEW"), 1);
    EXPECT_TRUE(IsClaimedName(other.Name, "C:\\NEW\\")) << other.Name;
    EXPECT_TRUE(names.insert(platform::UpperDosName(other.Name)).second) << other.Name;
    EXPECT_FALSE(other.IsOpen());
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Sub("c/NEW")),
                          std::filesystem::directory_iterator()), 50);
  // A directory where nothing can be created gives the plain name, for the checks to report.
  // (Kept below the list of files above: a claim first clears abandoned files away.)
  EXPECT_EQ(ClaimTempWorkFile(fs, temp, "B:\\"), 0);
  EXPECT_EQ(temp.Name, "B:\\TEMP!.S93");
}

// Source and target are one file here, so copying and then deleting the old name would destroy the
// only copy.
TEST_F(MoveTempWorkFileTest, TheSameDirectorySpelledOtherwiseLosesNothing) {
  MakeWorkFile(true);
  ASSERT_EQ(MoveTempWorkFile(fs, temp, "c:\\old\\"), 1);
  EXPECT_EQ(tmp.Read("c/OLD/TEMP!.S93"), kParked);
  EXPECT_TRUE(temp.IsOpen());
}

TEST_F(MoveTempWorkFileTest, WhenTheNewFileCannotBeMadeTheOldOneStays) {
  for (const bool open : {true, false}) {
    MakeWorkFile(open);
    const int handle = temp.Handle;
    // A failed move returns 0 and leaves Name and Handle as they were, whether the file was open
    // or closed.
    EXPECT_EQ(MoveTempWorkFile(fs, temp, "B:\\"), 0);
    EXPECT_EQ(temp.Name, "C:\\OLD\\TEMP!.S93");
    EXPECT_EQ(temp.Handle, handle) << open;
    EXPECT_EQ(tmp.Read("c/OLD/TEMP!.S93"), kParked);
    CloseTempWorkFile(fs, temp);
  }
}

// A killed program's work file does not stay for ever: the next claim in the directory
// deletes work files that nobody claims and that have not changed for a minute, and leaves
// alone those of programs still running, however old, and one made a moment ago.
TEST_F(MoveTempWorkFileTest, AClaimClearsAwayWorkFilesOfProgramsThatAreGone) {
  const auto age = [this](const std::string& relative) {
    const timespec times[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, tmp.Sub(relative).c_str(), times, 0), 0);
  };
  tmp.Write("c/NEW/TEMP!OLD.S93", "killed");
  age("c/NEW/TEMP!OLD.S93");
  tmp.Write("c/NEW/TEMP!NEW.S93", "just made");
  tmp.Write("c/NEW/OTHER.S93", "not a work file");
  age("c/NEW/OTHER.S93");
  TempWorkFile running;
  ASSERT_EQ(ClaimTempWorkFile(fs, running, "C:\\NEW"), 1);
  const std::string runningFile = "c/NEW/" + running.Name.substr(7);
  age(runningFile);
  EXPECT_FALSE(tmp.Exists("c/NEW/TEMP!OLD.S93"));

  ASSERT_EQ(ClaimTempWorkFile(fs, temp, "C:\\NEW"), 1);
  EXPECT_TRUE(tmp.Exists(runningFile)) << "a running program's file was taken away";
  EXPECT_TRUE(tmp.Exists("c/NEW/TEMP!NEW.S93"));
  EXPECT_TRUE(tmp.Exists("c/NEW/OTHER.S93"));
  running = TempWorkFile();  // that program ends without deleting its file (it was killed)
  TempWorkFile third;
  ASSERT_EQ(ClaimTempWorkFile(fs, third, "C:\\NEW"), 1);
  EXPECT_FALSE(tmp.Exists(runningFile));
  EXPECT_TRUE(tmp.Exists("c/NEW/" + temp.Name.substr(7)));
}

TEST_F(MoveTempWorkFileTest, ReopeningNeedsAnExistingFile) {
  temp.Name = "C:\\OLD\\TEMP!.S93";
  EXPECT_EQ(ReopenTempWorkFile(fs, temp), 0);
  EXPECT_FALSE(temp.IsOpen());
  MakeWorkFile(false);
  EXPECT_EQ(ReopenTempWorkFile(fs, temp), 1);
  // The full contents show that reopening did not truncate the file.
  EXPECT_EQ(ReadThroughHandle(), kParked);
  CloseTempWorkFile(fs, temp);
}

// Records written over their places are held in memory until the memory held passes its
// limit; then the file takes them all.
TEST_F(MoveTempWorkFileTest, HeldRecordsGoToTheFilePastTheLimit) {
  MakeWorkFile(true);
  ForgetTempRecords(temp);
  const std::vector<std::uint8_t> record(64 * 1024, 0x5A);
  const std::int32_t count = static_cast<std::int32_t>(kHeldTempBytesLimit / record.size());
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t position = i * static_cast<std::int32_t>(record.size());
    ASSERT_EQ(WriteTempRecord(fs, temp, position, record), 1);
  }
  EXPECT_EQ(std::filesystem::file_size(tmp.Sub("c/OLD/TEMP!.S93")), kParked.size());
  std::int32_t position = count * static_cast<std::int32_t>(record.size());
  ASSERT_EQ(WriteTempRecord(fs, temp, position, record), 1);
  EXPECT_EQ(temp.held.HeldBytes(), 0u);
  EXPECT_EQ(std::filesystem::file_size(tmp.Sub("c/OLD/TEMP!.S93")), (count + 1) * record.size());
  std::vector<std::uint8_t> back(record.size());
  ASSERT_EQ(ReadTempRecord(fs, temp, 3 * static_cast<std::int32_t>(record.size()), back), 1);
  EXPECT_EQ(back, record);
  CloseTempWorkFile(fs, temp);
}

}  // namespace
}  // namespace kelvra::core
