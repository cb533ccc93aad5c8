#include "platform/little_endian.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvra::platform {
namespace {

TEST(LittleEndian, WidthsOfOneToFourBytesReadAndWriteLowByteFirst) {
  const struct {
    std::vector<std::uint8_t> bytes;
    std::uint32_t value;
  } cases[] = {
      {{0x7F}, 0x7F},
      {{0x34, 0x12}, 0x1234},
      {{0xFF, 0xFF}, 0xFFFF},
      {{0x56, 0x34, 0x12}, 0x123456},
      {{0x78, 0x56, 0x34, 0x12}, 0x12345678},
      {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadLittleEndian(c.bytes), c.value) << c.bytes.size();
    std::vector<std::uint8_t> written(c.bytes.size(), 0xAA);
    StoreLittleEndian(written, c.value);
    EXPECT_EQ(written, c.bytes) << c.bytes.size();
  }
}

TEST(LittleEndian, AStoreKeepsTheLowBytesOfItsWidthAndANegativeAmountReadsBack) {
  std::array<std::uint8_t, 2> word{};
  StoreLittleEndian(word, 0x123456);
  EXPECT_EQ(word, (std::array<std::uint8_t, 2>{0x56, 0x34}));

  std::array<std::uint8_t, 8> block{};
  StoreLe32(block, 2, static_cast<std::uint32_t>(-12345));
  EXPECT_EQ(static_cast<std::int32_t>(LoadLe32(block, 2)), -12345);
  EXPECT_EQ(block[0], 0);
  EXPECT_EQ(block[6], 0);
  StoreLe16(block, 6, static_cast<std::uint16_t>(-2));
  EXPECT_EQ(static_cast<std::int16_t>(LoadLe16(block, 6)), -2);
}

TEST(LittleEndian, TextBuffersAndAppendsAgreeWithTheByteArrays) {
  std::string text;
  AppendLe32(text, 0x01020304);
  EXPECT_EQ(text, std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(LoadLe32(std::string_view(text), 0), 0x01020304u);
  std::vector<std::uint8_t> out;
  AppendLe16(out, 0xBEEF);
  EXPECT_EQ(out, (std::vector<std::uint8_t>{0xEF, 0xBE}));
  EXPECT_EQ(LoadLe16(out, 0), 0xBEEF);
}

}  // namespace
}  // namespace kelvra::platform
