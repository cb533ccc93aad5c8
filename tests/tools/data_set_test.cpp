// The whole data set: the sources under data/ compile, and the files they give are what the
// program's start-up reads. Also the formc command line on good and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/attach_table.h"
#include "core/form_tables.h"
#include "tools/formc/data_set.h"
#include "tools/formc/drivers.h"
#include "tools/formc/screen_decoder.h"
#include "tests/platform/file_contents.h"

namespace kelvra::formc {
namespace {

namespace fs = std::filesystem;

using kelvra::testing::ReadAll;

std::vector<std::string> SourcePaths() {
  std::vector<std::string> paths;
  for (const char* dir : {"forms", "menus"}) {
    for (const auto& e : fs::directory_iterator(fs::path(KELVRA_DATA_SOURCES) / dir)) {
      paths.push_back(e.path().string());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::vector<SourceFile> Sources() {
  std::vector<SourceFile> sources;
  for (const std::string& p : SourcePaths()) sources.push_back({p, ReadAll(p)});
  return sources;
}

// Every record of the attachment table that hangs a form on a line of a main form names a
// field that carries that form as its supporting type: a field moved by one place breaks it.
TEST(DataSet, MainFormLinesCarryTheFormsTheAttachmentTableHangsOnThem) {
  Diagnostics diags;
  const auto out = CompileDataSet(Sources(), diags);
  ASSERT_TRUE(out) << diags.Text();
  const std::string& screens = out->dataFiles.at("FI93.S93");
  for (const core::AttachRecord& r : core::AttachTable) {
    if (r.child == core::kEndOfAttachTable) break;
    if (r.parent != 1 && r.parent != 2 && r.parent != 76) continue;
    const auto offset = ScreenOffsetOf(screens, r.parent);
    ASSERT_TRUE(offset);
    if (*offset == 0) continue;  // that main form has no screen yet
    std::string error;
    const auto screen = DecodeScreen(screens, static_cast<std::size_t>(*offset), error);
    ASSERT_TRUE(screen) << error;
    ASSERT_LT(r.field, screen->fields.size()) << "form " << int{r.parent};
    EXPECT_EQ(screen->fields[r.field].supportingType, r.child)
        << "form " << int{r.parent} << " field " << int{r.field};
  }
}

TEST(DataSet, TheSourcesCompileIntoTheProgramDisk) {
  Diagnostics diags;
  const auto out = CompileDataSet(Sources(), diags);
  ASSERT_TRUE(out) << diags.Text();
  for (const char* name : {"FIFORMS.S93", "FI93.S93", "FISCRN1.S93", "FISCRN2.S93",
                           "FISCRN3.S93", "FISCRN4.S93"}) {
    EXPECT_TRUE(out->dataFiles.count(name)) << name;
  }

  // The catalogue: 77 lines, each five comma-ended fields; every form has its names.
  std::istringstream catalogue(out->dataFiles.at("FIFORMS.S93"));
  std::string line;
  int n = 0;
  while (std::getline(catalogue, line)) {
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 5) << line;
    EXPECT_EQ(line.back(), ',') << line;
    if (n > 0) {
      EXPECT_NE(line.substr(0, 1), ",") << "form " << n << " has no stem";
    }
    ++n;
  }
  EXPECT_EQ(n, 77);

  // The index: every screen it names decodes, the first one right after the index, and the
  // last one ends the file; the W-2's screen holds all 414 bytes of its fields.
  const std::string& screens = out->dataFiles.at("FI93.S93");
  std::int32_t first = 0;
  std::size_t end = 0;
  for (int t = 1; t <= 76; ++t) {
    const auto offset = ScreenOffsetOf(screens, t);
    ASSERT_TRUE(offset);
    if (*offset == 0) continue;
    if (first == 0) first = *offset;
    std::string why;
    const auto screen = DecodeScreen(screens, static_cast<std::size_t>(*offset), why);
    ASSERT_TRUE(screen) << "form " << t << ": " << why;
    end = std::max(end, screen->endOffset);
  }
  EXPECT_EQ(screens.substr(76 * 4, 4), std::string(4, '\0'));
  EXPECT_EQ(first, 77 * 4);
  const auto w2 = ScreenOffsetOf(screens, 43);
  std::string error;
  const auto decoded = DecodeScreen(screens, static_cast<std::size_t>(*w2), error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->lastPage, 2);
  EXPECT_EQ(decoded->lastField, 49);
  EXPECT_EQ(end + 1, screens.size());  // the '~' closes the file

  const std::string& header = out->headers.at("w2_fields.h");
  EXPECT_NE(header.find("inline constexpr std::uint8_t kFormType = 43;"), std::string::npos);
  EXPECT_NE(header.find("  BOX1 = 11,"), std::string::npos);
  EXPECT_NE(header.find("kLineDataEnd = 414;"), std::string::npos);
  EXPECT_TRUE(out->headers.count("form_index.h"));
}

TEST(DataSet, FormListOrderHoldsEveryFormTypeOnce) {
  std::vector<int> seen(77, 0);
  for (std::size_t k = 0; k + 1 < core::FormListOrder.size(); ++k) ++seen[core::FormListOrder[k]];
  EXPECT_EQ(core::FormListOrder.back(), core::kEndOfFormList);
  EXPECT_EQ(seen[0], 0);
  for (int t = 1; t <= 76; ++t) EXPECT_EQ(seen[static_cast<std::size_t>(t)], 1) << t;
}

struct SetRefusal {
  std::vector<SourceFile> sources;
  std::string expected;
};

class DataSetRefusals : public ::testing::TestWithParam<SetRefusal> {};

TEST_P(DataSetRefusals, NameTheFileAndLine) {
  Diagnostics diags;
  EXPECT_FALSE(CompileDataSet(GetParam().sources, diags));
  EXPECT_NE(diags.Text().find(GetParam().expected), std::string::npos) << diags.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataSetRefusals,
    ::testing::Values(
        SetRefusal{{{"d/01_a.form", "form 1\ncatalogue A,A,N,1,A,\n"},
                    {"d/01_b.form", "form 1\ncatalogue B,B,N,1,B,\n"}},
                   "d/01_b.form:1: form 1 is also defined in d/01_a.form"},
        SetRefusal{{{"d/02_a.form", "form 1\ncatalogue A,A,N,1,A,\n"}},
                   "d/02_a.form:1: file name says form 2 but the source says form 1"},
        SetRefusal{{{"d/01_a.form", "form 1\ncatalogue B,B,N,1,A,\n"}},
                   "d/01_a.form:2: catalogue stem B does not match the file name's a"},
        SetRefusal{{{"d/f1040.form", "form 1\ncatalogue F1040,B,N,1,A,\n"}},
                   "d/f1040.form: a form source is named NN_stem.form"},
        SetRefusal{{{"d/fiscrn2.menu", "menu FISCRN1.S93\n"}},
                   "d/fiscrn2.menu:1: file name says FISCRN2.S93 but the source says FISCRN1.S93"}));

class FormcCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("formc_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }
  fs::path dir_;
};

TEST_F(FormcCommand, WritesTheDataAndHeaders) {
  std::vector<std::string> args = {"--data-dir", (dir_ / "data").string(), "--header-dir",
                                   (dir_ / "gen").string()};
  for (const std::string& p : SourcePaths()) args.push_back(p);
  std::ostringstream err;
  EXPECT_EQ(RunFormc(args, err), 0) << err.str();
  const std::string menus = ReadAll(dir_ / "data" / "FISCRN1.S93");
  ASSERT_FALSE(menus.empty());
  EXPECT_EQ(menus.back(), '~');  // every screen ends with its end mark
  EXPECT_TRUE(fs::exists(dir_ / "gen" / "w2_fields.h"));
  EXPECT_TRUE(fs::exists(dir_ / "gen" / "field_place.h"));

  // An unchanged output is left alone, so that what includes it is not rebuilt.
  const auto stamp = fs::last_write_time(dir_ / "gen" / "w2_fields.h");
  fs::last_write_time(dir_ / "gen" / "w2_fields.h", stamp - std::chrono::hours(1));
  EXPECT_EQ(RunFormc(args, err), 0);
  EXPECT_EQ(fs::last_write_time(dir_ / "gen" / "w2_fields.h"), stamp - std::chrono::hours(1));
}

TEST_F(FormcCommand, ScreendumpReadsTheFilesItWrote) {
  std::vector<std::string> args = {"--data-dir", (dir_ / "data").string(), "--header-dir",
                                   (dir_ / "gen").string()};
  for (const std::string& p : SourcePaths()) args.push_back(p);
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunFormc(args, err), 0) << err.str();
  const std::string screens = (dir_ / "data" / "FI93.S93").string();
  EXPECT_EQ(RunScreenDump({screens, "43"}, out, err), 0) << err.str();
  EXPECT_EQ(out.str().rfind("form 43\ncatalogue W2,W-2,N,25,Wage and Tax Statement,\n", 0), 0u);
  // A FormType whose source draws no screen yet.
  const std::string bytes = ReadAll(screens);
  int without = 0;
  for (int t = 1; t <= 76 && without == 0; ++t) {
    if (ScreenOffsetOf(bytes, t) == 0) without = t;
  }
  ASSERT_NE(without, 0);
  EXPECT_EQ(RunScreenDump({screens, std::to_string(without)}, out, err), 1);
  EXPECT_NE(err.str().find("form " + std::to_string(without) + " has no screen"),
            std::string::npos);
  std::ostringstream menu;
  EXPECT_EQ(RunScreenDump({(dir_ / "data" / "FISCRN3.S93").string()}, menu, err), 0);
  EXPECT_EQ(menu.str().rfind("menu FISCRN3.S93\n# last page ", 0), 0u);
}

TEST_F(FormcCommand, RefusesWithFileAndLineAndWritesNothing) {
  const fs::path bad = Write("13_schr.form", "form 13\ncatalogue SCHR,Sch R,N,1,T,\npage 31\n");
  std::ostringstream err;
  const int rc = RunFormc({"--data-dir", (dir_ / "data").string(), "--header-dir",
                           (dir_ / "gen").string(), bad.string()},
                          err);
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(err.str(), bad.string() + ":3: page 31 is above 29\n");
  EXPECT_FALSE(fs::exists(dir_ / "data"));
}

TEST_F(FormcCommand, UsageErrors) {
  std::ostringstream err;
  EXPECT_EQ(RunFormc({"x.form"}, err), 2);
  EXPECT_EQ(RunFormc({"--data-dir", "a", "--header-dir", "b", "--bogus"}, err), 2);
}

}  // namespace
}  // namespace kelvra::formc
