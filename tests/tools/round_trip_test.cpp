// Source -> screen file -> dump -> screen file gives the same bytes, for the W-2 form, for
// every screen of the data set, and for a menu fixture whose dump is also compared with the
// expected text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/tools/compile_helpers.h"
#include "tools/formc/data_set.h"
#include "tools/formc/screen_dump.h"
#include "tests/platform/file_contents.h"

namespace kelvra::formc {
namespace {

using testing::Compile;
using testing::Decode;

using kelvra::testing::ReadAll;

// Forms with a layout of their own (the main forms, the row tables) dump without places and
// still compile back to the same bytes.
TEST(RoundTrip, EveryFormScreenOfTheDataSet) {
  std::vector<SourceFile> sources;
  for (const char* stem : {"01_f1040", "02_f1040a", "41_stmt", "42_depend", "44_f1099r",
                           "76_f1040ez"}) {
    const std::string path = std::string(KELVRA_DATA_SOURCES) + "/forms/" + stem + ".form";
    sources.push_back({path, ReadAll(path)});
  }
  Diagnostics diags;
  const auto out = CompileDataSet(sources, diags);
  ASSERT_TRUE(out) << diags.Text();
  const std::string& file = out->dataFiles.at("FI93.S93");
  for (int type = 1; type <= 76; ++type) {
    const auto offset = ScreenOffsetOf(file, type);
    if (!offset || *offset == 0) continue;
    std::string error;
    const auto decoded = DecodeScreen(file, static_cast<std::size_t>(*offset), error);
    ASSERT_TRUE(decoded) << error;
    DumpHeader header;
    header.formType = type;
    header.catalogue = "X,X,N,1,X,";
    header.ownLayout = forms::kFormTraits[static_cast<std::size_t>(type)].setUp != forms::SetUpKind::kGeneric;
    const std::string dump = DumpScreen(*decoded, header);
    const auto again = Compile(dump, "again.dump");
    ASSERT_EQ(again.errors, "") << "form " << type;
    EXPECT_EQ(again.bytes, file.substr(static_cast<std::size_t>(*offset), again.bytes.size()))
        << "form " << type;
  }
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
