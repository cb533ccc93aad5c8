#include "platform/key_script.h"

#include <gtest/gtest.h>

#include "platform/pc_keys.h"

namespace kelvra::platform {
namespace {

std::vector<std::uint16_t> Codes(const KeyScript& s) {
  std::vector<std::uint16_t> out;
  for (auto k : s.keys) out.push_back(KeyCodeOf(k));
  return out;
}

TEST(KeyScript, CharactersNamedKeysAndComments) {
  const auto s = ParseKeyScript("1a <F1><Alt-D># the rest is a comment <Nope>\n<S-Tab> <Enter>\r\n<lt><gt><hash>");
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(Codes(s), (std::vector<std::uint16_t>{'1', 'a', ' ', 181, 154, 137, ' ', 13, '<', '>', '#'}));
}

TEST(KeyScript, EveryNamedKeyOfTheHarness) {
  const auto s = ParseKeyScript(
      "<F1><F2><F3><F4><F5><F6><F7><F8><F9><F10><Alt-D><Alt-1><S-Tab><Esc><Enter><Tab><Home>"
      "<End><PgUp><PgDn><Up><Down><Left><Right><Ins><Del><BS><C-End><Alt-F1>");
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(Codes(s), (std::vector<std::uint16_t>{181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 154,
                                                  242, 137, 27, 13, 9, 193, 201, 195, 203, 194, 202,
                                                  197, 199, 204, 205, 8, 239, 226}));
}

TEST(KeyScript, ErrorsNameLineAndColumn) {
  const auto s = ParseKeyScript("ab\n  x<Bogus>y\n<F1");
  ASSERT_EQ(s.errors.size(), 2u);
  EXPECT_EQ(s.errors[0].line, 2);
  EXPECT_EQ(s.errors[0].column, 4);
  EXPECT_EQ(FormatKeyScriptError("k.txt", s.errors[0]), "k.txt:2:4: unknown key name <Bogus>");
  EXPECT_EQ(s.errors[1].line, 3);
  EXPECT_EQ(s.errors[1].column, 1);
}

}  // namespace
}  // namespace kelvra::platform
