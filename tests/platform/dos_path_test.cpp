#include "platform/dos_path.h"

#include <gtest/gtest.h>

namespace kelvra::platform {
namespace {

CurrentDirectories InTaxOnC() {
  CurrentDirectories current;
  current.drive = 2;
  current.dirs[2] = {"TAX"};
  current.dirs[3] = {"WORK", "SUB"};
  return current;
}

TEST(DosPath, ResolvesAgainstEachDrivesCurrentDirectory) {
  const struct {
    const char* text;
    const char* resolved;
  } cases[] = {
      {"SMITH.R93", "C:\\TAX\\SMITH.R93"},
      {"\\SMITH.R93", "C:\\SMITH.R93"},
      {"d:x.txt", "D:\\WORK\\SUB\\x.txt"},
      {"D:\\x.txt", "D:\\x.txt"},
      {"a:", "A:\\"},
      {"", "C:\\TAX"},
      {"C:/tax/./sub/../f", "C:\\tax\\f"},
      {"c:\\TAX\\", "C:\\TAX"},
      {"..\\..\\..\\ETC\\PASSWD", "C:\\ETC\\PASSWD"},
      {"D:..\\..\\..\\..", "D:\\"},
      {"\\..\\X", "C:\\X"},
      {"LONGFILENAME.TEXT", "C:\\TAX\\LONGFILE.TEX"},
      {"FILE.", "C:\\TAX\\FILE"},
  };
  for (const auto& c : cases) {
    const ParsedPath parsed = ParseDosPath(c.text, InTaxOnC());
    ASSERT_TRUE(parsed.ok()) << c.text;
    EXPECT_EQ(parsed.path.Text(), c.resolved) << c.text;
  }
}

TEST(DosPath, RefusesBadDrivesNamesAndNulBytes) {
  const struct {
    std::string_view text;
    DosError error;
  } cases[] = {
      {"1:\\X", DosError::kInvalidDrive},
      {"C:\\A+B", DosError::kPathNotFound},
      {"A.B.C", DosError::kPathNotFound},
      {"C:\\...\\X", DosError::kPathNotFound},
      {"FOO*.TXT", DosError::kPathNotFound},
      {std::string_view("X\0Y", 3), DosError::kPathNotFound},
      {"C:\\MY DIR\\X", DosError::kPathNotFound},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseDosPath(c.text, InTaxOnC()).error, c.error) << c.text;
  }
}

TEST(DosPath, WildcardsOnlyInTheLastPartOfAPattern) {
  EXPECT_EQ(ParseDosPath("C:\\TAX\\*.R93", InTaxOnC(), true).path.Text(), "C:\\TAX\\*.R93");
  EXPECT_FALSE(ParseDosPath("C:\\T*\\X.R93", InTaxOnC(), true).ok());
}

TEST(DosPath, DirectoryTextHasNoDriveOrLeadingBackslash) {
  const DosPath path{3, {"WORK", "SUB"}};
  EXPECT_EQ(path.DirectoryText(), "WORK\\SUB");
  EXPECT_EQ(DosPath{}.DirectoryText(), "");
}

TEST(DosPath, ValidEightThreeNames) {
  const struct {
    const char* name;
    bool valid;
  } cases[] = {
      {"SMITH.R93", true}, {"smith.r93", true},  {"TEMP!.S93", true}, {"DIV93LTR.A", true},
      {"FI93", true},      {"ABCDEFGH.XYZ", true}, {"ABCDEFGHI", false}, {"A.BCDE", false},
      {".PROFILE", false}, {"A B", false},       {"A.", false},       {".", false},
      {"..", false},       {"", false},          {"A.B.C", false},    {"a+b", false},
      {"\xC3\x84" "B", false}, {"*.R93", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidDosName(c.name), c.valid) << c.name;
}

TEST(DosPath, PatternsMatchLikeFindFirst) {
  const struct {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.*", "SMITH.R93", true},   {"*.*", "README", true},     {"*.R93", "smith.r93", true},
      {"*.R93", "SMITH.R92", false}, {"*.R93", "R93", false},     {"SM??H.*", "SMITH.BAK", true},
      {"SM??H.*", "SMH", false},     {"SM??????.R93", "SM.R93", true}, {"*", "README", true},
      {"*", "SMITH.R93", false},     {"S*X.R93", "SMITH.R93", true}, {"????????.???", "A", true},
      {"DIV93LTR.?", "DIV93LTR.A", true}, {"DIV93LTR.?", "DIV93LTR", true},
      {"SMITH.R93", "SMITH.R93", true}, {"SMITH.R93", "SMITHS.R93", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesDosPattern(c.pattern, c.name), c.match) << c.pattern << " vs " << c.name;
  }
}

}  // namespace
}  // namespace kelvra::platform
