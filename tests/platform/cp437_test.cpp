#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kelvra::platform {
namespace {

char32_t DecodeUtf8(const std::string& s) {
  const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  if (s.size() == 1) return b(0);
  if (s.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
}

TEST(Cp437, EveryCodeHasItsOwnGlyphAndRoundTrips) {
  std::set<char32_t> glyphs;
  // Code 0 shows as a blank, like the space; every other code has a glyph of its own.
  for (int code = 1; code < 256; ++code) {
    const auto c = static_cast<std::uint8_t>(code);
    const char32_t u = Cp437ToUnicode(c);
    EXPECT_TRUE(glyphs.insert(u).second) << "code " << code << " repeats U+" << std::hex << int(u);
    EXPECT_EQ(UnicodeToCp437(u), code) << code;
    const std::string utf8 = Cp437ToUtf8(c);
    EXPECT_EQ(DecodeUtf8(utf8), u) << code;
    if (code < 32 || code == 127) {
      EXPECT_GE(u, 0x80u) << "control code " << code << " must show as a glyph";
    }
  }
  EXPECT_EQ(Cp437ToUnicode(0), U' ');
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), -1);  // the euro sign is not in the code page
}

}  // namespace
}  // namespace kelvra::platform
