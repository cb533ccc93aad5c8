// The temporary work file's name and its move to another temporary directory.
#include "core/temp_work_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/dos_files.h"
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
    EXPECT_EQ(temp.Name, "C:\\NEW\\TEMP!.S93");
    EXPECT_FALSE(tmp.Exists("c/OLD/TEMP!.S93"));
    EXPECT_EQ(tmp.Read("c/NEW/TEMP!.S93"), kParked);
    ASSERT_TRUE(temp.IsOpen()) << open;  // a file opened for each use is left open too
    EXPECT_EQ(ReadThroughHandle(), kParked);
    // MakeWorkFile(false) does not touch Handle, so the second round starts with a closed file
    // only because of this call.
    CloseTempWorkFile(fs, temp);
    std::filesystem::remove(tmp.Sub("c/NEW/TEMP!.S93"));
  }
}

// With neither a handle nor a file on disk the move still returns 1, and no empty file appears in
// the new directory.
TEST_F(MoveTempWorkFileTest, AFileNotInUseOnlyTakesTheNewName) {
  temp.Name = "C:\\OLD\\TEMP!.S93";
  ASSERT_EQ(MoveTempWorkFile(fs, temp, "C:\\NEW"), 1);
  EXPECT_EQ(temp.Name, "C:\\NEW\\TEMP!.S93");
  EXPECT_FALSE(temp.IsOpen());
  EXPECT_FALSE(tmp.Exists("c/NEW/TEMP!.S93"));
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

}  // namespace
}  // namespace kelvra::core
