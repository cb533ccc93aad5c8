#include "print/printer_driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/dos_files.h"
#include "print/init_string.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::print {
namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::testing::TempDir;

// C: the current drive holding the program, B: the program disk.
class LoadDriverTest : public ::testing::Test {
 protected:
  LoadDriverTest() : files_(MakeMap()) { files_.SelectDrive('C'); }

  platform::DriveMap MakeMap() {
    platform::DriveMap map;
    map.Map('C', tmp_.MakeDir("c"));
    map.Map('B', tmp_.MakeDir("b"), true);
    return map;
  }

  TempDir tmp_;
  platform::DosFileSystem files_;
  core::Options options_;
  DriverTables tables_;
};

TEST_F(LoadDriverTest, ReadsTheCurrentDirectoryFirstAndCopiesCodesOut) {
  tmp_.Write("c/EPSON9.DRV", "A=\"\x1b@\"\r\nB=\"\x1b" "0123456\"\r\nP=1,2,\r\n");
  tmp_.Write("b/EPSON9.DRV", "A=\"other\"\n");
  ASSERT_TRUE(LoadDriver(files_, options_, tables_));
  EXPECT_EQ(tables_.Code(0), (Bytes{27, '@'}));
  EXPECT_EQ(tables_.ImageBytes(1), (Bytes{1, 2}));
  EXPECT_EQ(options_.ManualCodes[0], (std::array<std::uint8_t, 5>{27, '@', 0, 0, 0}));
  EXPECT_EQ(options_.ManualCodes[1], (std::array<std::uint8_t, 5>{27, '0', '1', '2', '3'}));
  EXPECT_EQ(tables_.Code(1).size(), 8u);  // the whole code stays in use
}

TEST_F(LoadDriverTest, FallsBackToDriveBAndBothHpPrintersShareOneDriver) {
  tmp_.Write("b/HP.DRV", "K=\"\x1b&l0O\"\n");
  for (char type : {'5', '6'}) {
    options_.PrinterType = type;
    ASSERT_TRUE(LoadDriver(files_, options_, tables_)) << type;
    EXPECT_EQ(tables_.Code(10), (Bytes{27, '&', 'l', '0', 'O'}));
  }
}

TEST_F(LoadDriverTest, AMissingDriverKeepsWhatWasLoaded) {
  tmp_.Write("c/EPSON9.DRV", "A=\"x\"\n");
  ASSERT_TRUE(LoadDriver(files_, options_, tables_));
  options_.PrinterType = '2';
  EXPECT_FALSE(LoadDriver(files_, options_, tables_));
  EXPECT_EQ(tables_.Code(0), (Bytes{'x'}));
}

TEST_F(LoadDriverTest, ManualCodesReplaceTheDriversCodesAToK) {
  tmp_.Write("c/IBM9.DRV", "A=\"\x1b@\"\nD=\"\x1b-0\"\n");
  options_.PrinterType = '3';
  options_.CodesState = 'M';
  options_.ManualCodes = {};
  options_.ManualCodes[0] = {27, 'X', 0, 0, 0};
  ASSERT_TRUE(LoadDriver(files_, options_, tables_));
  EXPECT_EQ(tables_.Code(0), (Bytes{27, 'X'}));
  EXPECT_TRUE(tables_.Code(3).empty());
  EXPECT_EQ(options_.ManualCodes[0][1], 'X');  // left as set
}

TEST(InitStringTest, BackslashNumbersBlanksAndPlainCharacters) {
  struct Case {
    std::string_view text;
    std::string bytes;
  } cases[] = {
      {"\\27 E", "\x1b" "E\r"},
      {"\\27\\69", "\x1b" "E\r"},
      {"     ", ""},
      {"", ""},
      {"A B", "AB\r"},
      {"\\12", "\x0c\r"},
      {"\\300", std::string(1, static_cast<char>(300 & 0xFF)) + "\r"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInitString(c.text), c.bytes) << c.text;
}

TEST(PrinterTypesTest, NamesDriversAndClasses) {
  EXPECT_EQ(PrinterTypeName('2'), "Epson 24-pin");
  EXPECT_EQ(DriverFileName('4'), "IBM24.DRV");
  EXPECT_EQ(DriverFileName('6'), "HP.DRV");
  EXPECT_TRUE(IsLaserPrinter('6'));
  EXPECT_FALSE(IsLaserPrinter('4'));
}

}  // namespace
}  // namespace kelvra::print

namespace kelvra::print {
namespace {

// The drivers supplied on the program disk give every code the print files ask for and the
// images of check boxes and rules, on drive B: as a diskette install has them.
TEST(SuppliedDriversTest, EveryPrinterTypeHasItsCodesAndImages) {
  platform::DriveMap map;
  map.Map('B', KELVRA_DATA_DIR, true);
  platform::DosFileSystem files(map);
  for (char type = '1'; type <= '6'; ++type) {
    core::Options options;
    options.PrinterType = type;
    DriverTables tables;
    ASSERT_TRUE(LoadDriver(files, options, tables)) << type;
    for (char code : std::string_view("ABCDEFGIJKLMN"))
      EXPECT_FALSE(tables.Code(code - 'A').empty()) << type << code;
    EXPECT_EQ(tables.Code('N' - 'A').front(), 27) << type;
    EXPECT_EQ(tables.Code('O' - 'A').empty(), !IsLaserPrinter(type)) << type;
    for (int image = 1; image <= 9; ++image) EXPECT_GT(tables.ImageLength(image), 0u) << type << image;
    // The 80-column rule is the one image longer than 256 bytes.
    EXPECT_GT(tables.ImageLength(7), 256u) << type;
  }
}

}  // namespace
}  // namespace kelvra::print
