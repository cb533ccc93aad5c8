#include "print/driver_channel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/dos_files.h"
#include "platform/environment.h"
#include "platform/printer_ports.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::print {
namespace {

using platform::testing::TempDir;

// LPT1 and LPT2 print into files; C: holds the list files.
class DriverChannelTest : public ::testing::Test {
 protected:
  DriverChannelTest()
      : files_(MakeMap()),
        ports_(tmp_.path(), platform::EnvironmentFrom({{"KELVRA_LPT1", tmp_.Sub("lpt1")},
                                                       {"KELVRA_LPT2", tmp_.Sub("lpt2")}})),
        output_(files_, ports_, options_),
        channel_(tables_, output_, options_) {
    channel_.FollowVerticalPosition(&position_);
  }

  platform::DriveMap MakeMap() {
    platform::DriveMap map;
    map.Map('C', tmp_.MakeDir("c"));
    return map;
  }

  std::string Printed(const std::string& name) {
    ports_.CloseAll();
    std::ifstream in(tmp_.Sub(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TempDir tmp_;
  platform::DosFileSystem files_;
  platform::PrinterPorts ports_;
  PrintSettings options_;
  DriverTables tables_;
  PrinterOutput output_;
  DriverChannel channel_;
  int position_ = 300;
};

TEST_F(DriverChannelTest, BytesGoToThePortOfTheOptionsOrToTheListFile) {
  channel_.SendByte('a');
  options_.PrinterPort = '2';
  channel_.SendByte('b');
  const platform::DosResult list = files_.OpenStream("C:\\TAX.LDT", "w+b");
  ASSERT_TRUE(list.ok());
  output_.SetListFile(static_cast<int>(list.value));
  channel_.SendByte('c');  // PrintToList 'N': still the printer
  options_.PrintToList = 'Y';
  channel_.SendByte('\n');
  channel_.SendByte('d');
  output_.ClearListFile();  // writes what waits for the list file
  files_.Close(static_cast<int>(list.value));
  EXPECT_EQ(Printed("lpt1"), "a");
  EXPECT_EQ(Printed("lpt2"), "bc");
  std::ifstream in(tmp_.Sub("c/TAX.LDT"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "\nd");
}

TEST_F(DriverChannelTest, CodesSendTheirBytesAndUnknownOnesNothing) {
  tables_.ParseText("C=\"\x1b-1\"\nO=\"\x1b*rB\"\n");
  channel_.SendCode('C');
  channel_.SendCode('B');
  channel_.SendCode('Z');
  channel_.SendCode('O');
  EXPECT_EQ(Printed("lpt1"), "\x1b-1\x1b*rB");
}

TEST_F(DriverChannelTest, DotMatrixImagesCarryTheirLength) {
  tables_.ParseText("P=-300,85,1,\n");
  channel_.SendImage(1);
  channel_.SendImage(2);  // undefined: nothing
  const std::string out = Printed("lpt1");
  ASSERT_EQ(out.size(), 2u + 301u);
  EXPECT_EQ(static_cast<unsigned char>(out[0]), 301 % 256);
  EXPECT_EQ(static_cast<unsigned char>(out[1]), 301 / 256);
  EXPECT_EQ(out.substr(2, 300), std::string(300, 'U'));
  EXPECT_EQ(out.back(), '\x01');
}

TEST_F(DriverChannelTest, LaserImagesAreRasterRowsAtTheVerticalPosition) {
  options_.PrinterType = '5';
  tables_.ParseText("O=\"\x1b*rB\"\nP=-24,255,\nQ=1,2,3,4,5,6,\n");
  channel_.SendImage(1);
  position_ = 1234;
  channel_.SendImage(2);
  std::string want = "\x1b&a300V";
  for (int i = 0; i < 8; ++i) want += "\x1b*r1A\x1b*b3W\xff\xff\xff";
  want += "\x1b*rB\x1b&a1234V";
  for (char b = 1; b <= 6; ++b) want += std::string("\x1b*r1A\x1b*b1W") + b;
  want += "\x1b*rB";
  EXPECT_EQ(Printed("lpt1"), want);
}

}  // namespace
}  // namespace kelvra::print
