// Source -> screen file -> dump -> screen file gives the same bytes, for the W-2 form and for
// a menu fixture whose dump is also compared with the expected text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/tools/compile_helpers.h"
#include "tools/formc/screen_dump.h"

namespace kelvra::formc {
namespace {

using testing::Compile;
using testing::Decode;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(RoundTrip, FormW2) {
  const auto first = Compile(ReadAll(std::string(KELVRA_DATA_SOURCES) + "/forms/43_w2.form"));
  ASSERT_EQ(first.errors, "");
  DumpHeader header;
  header.formType = 43;
  header.catalogue = "W2,W-2,N,25,Wage and Tax Statement,";
  const std::string dump = DumpScreen(Decode(first.bytes), header);
  const auto second = Compile(dump, "w2.dump");
  ASSERT_EQ(second.errors, "") << dump;
  EXPECT_EQ(second.bytes, first.bytes);
  EXPECT_EQ(second.screen->dataEnd, 414);

  // Spot checks of the notation: a field with its width, the flag and a mask as a label,
  // the repeat code expanded.
  EXPECT_NE(dump.find("\nfield 5 20 12 F1\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("\nF9 A flag\n"), std::string::npos);
  EXPECT_NE(dump.find("\nF6 A label=\"SSN\"\n"), std::string::npos);
  EXPECT_NE(dump.find("\"8 Allocated tips ........\""), std::string::npos);
}

TEST(RoundTrip, MenuFixtureDumpsAsExpected) {
  const std::string fixtures = KELVRA_TOOLS_FIXTURES;
  const auto first = Compile(ReadAll(fixtures + "/fiscrn2.menu"), "fiscrn2.menu");
  ASSERT_EQ(first.errors, "");
  DumpHeader header;
  header.isMenu = true;
  header.menuNumber = 2;
  const std::string dump = DumpScreen(Decode(first.bytes), header);
  EXPECT_EQ(dump, ReadAll(fixtures + "/fiscrn2.dump"));
  const auto second = Compile(dump, "fiscrn2.dump");
  ASSERT_EQ(second.errors, "");
  EXPECT_EQ(second.bytes, first.bytes);
}

}  // namespace
}  // namespace kelvra::formc
