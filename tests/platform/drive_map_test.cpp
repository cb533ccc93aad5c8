#include "platform/drive_map.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/platform/temp_dir.h"

namespace kelvra::platform {
namespace {

using testing::TempDir;

TEST(DriveMap, DefaultsAreHomeOnCAndReadOnlyProgramDiskOnB) {
  TempDir tmp;
  const std::string program = tmp.MakeDir("program");
  const DriveMap map = DriveMap::FromEnvironment(program, EnvironmentFrom({{"HOME", tmp.path()}}));

  const DriveMapping* c = map.Find('c');
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->hostDir, tmp.Sub(".local/share/kelvra"));
  EXPECT_FALSE(c->readOnly);
  struct stat st {};
  ASSERT_EQ(::stat(c->hostDir.c_str(), &st), 0) << "the home is made on first use";
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  const DriveMapping* b = map.Find('B');
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->hostDir, program);
  EXPECT_TRUE(b->readOnly);

  for (char drive : {'A', 'D', 'Z'}) EXPECT_EQ(map.Find(drive), nullptr) << drive;
  EXPECT_EQ(map.Find('1'), nullptr);
}

TEST(DriveMap, HomeComesFromTheFirstVariableThatIsSet) {
  const struct {
    std::map<std::string, std::string> env;
    std::string home;
  } cases[] = {
      {{{"KELVRA_HOME", "/k"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/k"},
      {{{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/kelvra"},
      {{{"KELVRA_HOME", ""}, {"XDG_DATA_HOME", "relative"}, {"HOME", "/h"}}, "/h/.local/share/kelvra"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WritableHomeFromEnvironment(EnvironmentFrom(c.env)), c.home) << c.home;
  }
}

TEST(DriveMap, DriveVariablesOverrideEveryDrive) {
  TempDir tmp;
  const DriveMap map = DriveMap::FromEnvironment(
      tmp.MakeDir("program"), EnvironmentFrom({{"HOME", tmp.path()},
                                               {"KELVRA_DRIVE_A", tmp.Sub("floppy")},
                                               {"KELVRA_DRIVE_B", tmp.Sub("other")},
                                               {"KELVRA_DRIVE_C", tmp.Sub("data")}}));
  ASSERT_NE(map.Find('A'), nullptr);
  EXPECT_EQ(map.Find('A')->hostDir, tmp.Sub("floppy"));
  EXPECT_FALSE(map.Find('A')->readOnly);
  EXPECT_EQ(map.Find('B')->hostDir, tmp.Sub("other"));
  EXPECT_TRUE(map.Find('B')->readOnly);
  EXPECT_EQ(map.Find('C')->hostDir, tmp.Sub("data"));
  EXPECT_FALSE(tmp.Exists(".local")) << "an overridden home is not created";
  EXPECT_FALSE(tmp.Exists("data")) << "a mapped directory is not created either";
}

TEST(DriveMap, MapUnmapAndReadOnly) {
  DriveMap map;
  map.Map('e', "/tmp/x/../y/");
  ASSERT_NE(map.Find('E'), nullptr);
  EXPECT_EQ(map.Find('E')->hostDir, "/tmp/y");
  map.SetReadOnly('E', true);
  EXPECT_TRUE(map.Find('E')->readOnly);
  map.Unmap('E');
  EXPECT_EQ(map.Find('E'), nullptr);
}

}  // namespace
}  // namespace kelvra::platform
