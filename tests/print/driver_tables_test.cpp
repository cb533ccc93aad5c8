#include "print/driver_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvra::print {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(DriverTablesTest, CodeLinesKeepRawBytesAndStopAtTheClosingQuote) {
  DriverTables t;
  t.ParseText("A= \"\x1b@\"  trailing\r\nC=\x1b-1\nO=\"\x1b" "E\" \"second\"\n");
  EXPECT_EQ(t.Code(0), (Bytes{27, '@'}));
  EXPECT_EQ(t.Code(2), (Bytes{27, '-', '1'}));
  EXPECT_EQ(t.Code(14), (Bytes{27, 'E'}));
  EXPECT_TRUE(t.Code(1).empty());  // not defined
  EXPECT_TRUE(t.Code(15).empty());
}

TEST(DriverTablesTest, LongCodesStayWholeButTheScreenShowsFiveBytes) {
  DriverTables t;
  t.ParseText("B=\"1234567\"\nC=\"xy\"\n");
  EXPECT_EQ(t.Code(1), (Bytes{'1', '2', '3', '4', '5', '6', '7'}));
  EXPECT_EQ(t.Code(2), (Bytes{'x', 'y'}));
  const auto five = t.FirstFiveBytes();
  EXPECT_EQ(five[1][4], '5');
  EXPECT_EQ(five[2][0], 'x');
  EXPECT_EQ(five[2][2], 0);
}

TEST(DriverTablesTest, ManualCodesRewriteTheStartOfThePool) {
  DriverTables t;
  std::string text;
  for (char c = 'A'; c <= 'K'; ++c) text += std::string(1, c) + "=\"" + std::string(5, c) + "\"\n";
  t.ParseText(text + "L=\"\x1b" "4\"\n");
  std::array<std::array<std::uint8_t, kCodeRoom>, 11> manual{};
  manual[0] = {27, 0, 99, 99, 99};  // a zero in byte 2 ends the code after one byte
  manual[3] = {1, 2, 3, 4, 5};
  t.SetManualCodes(manual);
  EXPECT_EQ(t.Code(0), (Bytes{27}));
  EXPECT_EQ(t.Code(3), (Bytes{1, 2, 3, 4, 5}));
  EXPECT_TRUE(t.Code(5).empty());
  // L lies after the room of A..K when each of them is five bytes or less.
  EXPECT_EQ(t.Code(11), (Bytes{27, '4'}));
}

TEST(DriverTablesTest, ThePoolNeverOverflows) {
  DriverTables t;
  std::string text;
  for (char c = 'A'; c <= 'O'; ++c) text += std::string(1, c) + "=\"" + std::string(40, c) + "\"\n";
  t.ParseText(text);
  std::size_t total = 0;
  for (int i = 0; i < kCodeCount; ++i) total += t.Code(i).size() + 1;
  EXPECT_LE(total, kCodePoolSize + kCodeCount);
  EXPECT_EQ(t.Code(0).size(), 40u);
  EXPECT_TRUE(t.Code(14).empty());
}

TEST(DriverTablesTest, ImageListsExpandRepeatsAndDropAValueWithoutComma) {
  DriverTables t;
  t.ParseText("P=\"1,2,-3,255,7\"\n! = 0,-2,8, 9\n");
  EXPECT_EQ(t.ImageBytes(1), (Bytes{1, 2, 255, 255, 255}));
  EXPECT_EQ(t.ImageLength(1), 5u);
  EXPECT_EQ(t.ImageBytes(11), (Bytes{0, 8, 8}));
  EXPECT_EQ(t.ImageLength(2), 0u);  // undefined: empty
  EXPECT_EQ(t.ImageLength(44), 0u);
}

TEST(DriverTablesTest, ImageCharactersSelectTheirSlotsAndOthersSlotZero) {
  const std::string chars = "PQRSTUVWab!@Z1%2^c6XY79083d5$4#efghijklmnop";
  for (std::size_t i = 0; i < chars.size(); ++i) {
    EXPECT_EQ(ImageSlotOf(chars[i]), static_cast<int>(i) + 1) << chars[i];
    EXPECT_EQ(ImageCharOf(static_cast<int>(i) + 1), chars[i]);
  }
  DriverTables t;
  t.ParseText("; a note without an equals sign defines nothing\n*=5,6,\nq=7,\n");
  EXPECT_EQ(t.ImageBytes(0), (Bytes{7}));  // the last line for slot 0 wins
}

TEST(DriverTablesTest, ResetForgetsTheLoadedDriver) {
  DriverTables t;
  t.ParseText("A=\"x\"\nP=1,\n");
  t.Reset();
  EXPECT_TRUE(t.Code(0).empty());
  EXPECT_EQ(t.ImageLength(1), 0u);
}

}  // namespace
}  // namespace kelvra::print
