// The file utilities in the whole program: the saved returns of the data directory listed
// from the main menu, and one of them deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "returns/return_records.h"
#include "tests/entry/program_run_fixture.h"

namespace kelvra::entry {
namespace {

class FileUtilitiesRunTest : public testing::ProgramRunTest {
 protected:
  FileUtilitiesRunTest() {
    for (const std::string name : {"ALAN", "BOB"}) {
      std::vector<std::uint8_t> bytes;
      returns::AppendHeaderRecord(bytes, "     ", "09:05", name + " FAMILY");
      std::ofstream(HomeFile(name), std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }
  std::string HomeFile(const std::string& name) { return home_.path() + "/" + name + ".R93"; }
};

TEST_F(FileUtilitiesRunTest, ListsTheSavedReturnsAndDeletesOne) {
  const core::HeadlessResult listed = Run("52");
  EXPECT_TRUE(Shows(listed, "DELETE TAX RETURNS"));
  EXPECT_TRUE(Shows(listed, "ALAN FAMILY"));
  EXPECT_TRUE(Shows(listed, "BOB FAMILY"));

  Run("52<Down> <Enter>Y<Esc>");
  EXPECT_TRUE(std::filesystem::exists(HomeFile("ALAN")));
  EXPECT_FALSE(std::filesystem::exists(HomeFile("BOB")));
}

TEST_F(FileUtilitiesRunTest, TheEditorOpensThemAndGetsItsFormBack) {
  EXPECT_TRUE(Shows(Run("11<Alt-F>"), "FILE UTILITIES"));
  const core::HeadlessResult back = Run("11<Alt-F>2<Esc><Esc>");
  EXPECT_FALSE(Shows(back, "FILE UTILITIES"));
  EXPECT_TRUE(Shows(back, "Form 1040  U.S. Individual Income Tax Return"));
}

}  // namespace
}  // namespace kelvra::entry
