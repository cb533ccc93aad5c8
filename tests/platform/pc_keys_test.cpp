#include "platform/pc_keys.h"

#include <gtest/gtest.h>

namespace kelvra::platform {
namespace {

TEST(PcKeys, NamesGiveTheSystemsKeyCodes) {
  const struct {
    const char* name;
    std::uint16_t code;
  } cases[] = {
      {"F1", 181},    {"F10", 190},   {"S-Tab", 137}, {"Home", 193},  {"Up", 194},
      {"PgUp", 195},  {"Left", 197},  {"Right", 199}, {"End", 201},   {"Down", 202},
      {"PgDn", 203},  {"Ins", 204},   {"Del", 205},   {"C-End", 239}, {"Alt-1", 242},
      {"Alt-F1", 226}, {"Alt-Q", 138}, {"Alt-R", 141}, {"Alt-T", 142}, {"Alt-A", 152},
      {"Alt-S", 153}, {"Alt-D", 154}, {"Alt-F", 155}, {"Alt-K", 159}, {"Esc", 27},
      {"Enter", 13},  {"Tab", 9},     {"BS", 8},      {"F11", 133},   {"Alt-=", 253},
  };
  for (const auto& c : cases) {
    auto key = KeyFromName(c.name);
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(KeyCodeOf(*key), c.code) << c.name;
  }
}

TEST(PcKeys, ExtendedScanAbove132IsNotShifted) {
  EXPECT_EQ(KeyCodeOf(Extended(133)), 133);
  EXPECT_EQ(KeyCodeOf(Extended(134)), 134);
  EXPECT_EQ(KeyCodeOf(Extended(132)), 254);
}

TEST(PcKeys, NamesRoundTrip) {
  for (int s = 1; s < 135; ++s) {
    const KeyPress key = Extended(static_cast<std::uint8_t>(s));
    const std::string name = KeyName(key);
    if (name.rfind("ext ", 0) == 0) continue;
    auto back = KeyFromName(name);
    ASSERT_TRUE(back.has_value()) << name;
    EXPECT_EQ(*back, key) << name;
  }
  EXPECT_FALSE(KeyFromName("F0").has_value());
  EXPECT_FALSE(KeyFromName("F11x").has_value());
  EXPECT_FALSE(KeyFromName("Nonsense").has_value());
}

}  // namespace
}  // namespace kelvra::platform
