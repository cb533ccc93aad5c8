// A small form's print source, compiled as the build compiles the program's, printed in Laser
// and Graphic mode: the Laser page is the overlay with the values alone over it, the Graphic
// page the form's own text from its own print file.
#include <gtest/gtest.h>

#include <map>

#include "print/page_output.h"
#include "tests/print/print_test_support.h"
#include "tools/formc/diagnostics.h"
#include "tools/printc/print_source_compiler.h"

namespace kelvra::print {
namespace {

using namespace testing;

// The form's fixed text stands in section 1 alone; Data Only and Graphic are made from it.
constexpr const char* kSource =
    "print F\n"
    "section 1\n"
    "page 1\n"
    "|Form F   Test form 1993\n"
    "|1 Wages [L1    ]\n"
    "|2 [ ] Yes\n"
    "+   <BOX=Y>\n"
    "section 2 like 1\n"
    "section 4 like 1\n";

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// A line of the Laser page as the printer gets it: the 80 columns of the line, then CR LF.
std::string Line(std::string text) {
  text.resize(kLineWidth, ' ');
  return text + "\r\n";
}

class LaserRunTest : public ::testing::Test {
 protected:
  LaserRunTest() {
    formc::Diagnostics diags;
    const printc::FormFields form{"F", {{"L1", 0}, {"BOX", 1}}, {{"L1", 8}}};
    const auto compiled = printc::CompilePrintFiles(kSource, "f.print", form, diags);
    EXPECT_TRUE(compiled) << diags.Text();
    if (compiled) {
      files["F.P93"] = compiled->printFile;
      files["GXF.P93"] = compiled->graphicFile;
      for (const auto& [name, overlay] : compiled->overlays) files[name + ".HP"] = overlay.bytes;
    }
    options.PrinterType = '5';  // HP LaserJet: codes go to the channel as their letters
    options.SkipEmptyPages = 'N';
    fields.fields = {Field(kAmount, 8, 0), Field(kChar, 1, 8)};
    ui::WriteFieldNumber(values, fields.fields[0], 123456);
    values.bytes[8] = 'Y';
  }

  int Print(std::uint8_t type, char formClass) {
    PageHooks hooks;
    hooks.files = [this](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
      const auto it = files.find(std::string(path));
      if (it == files.end()) return std::nullopt;
      return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
    };
    PageOutput out(options, channel, screen, hooks);
    FormJob job;
    job.formType = type;
    job.formClass = formClass;
    job.fileStem = "F";
    job.displayName = "Form F";
    job.fields = &fields;
    job.values = &values;
    return out.PrintForm(job);
  }

  PrintSettings options;
  RecordingChannel channel;
  RecordingScreen screen;
  Values values;
  ui::ScreenFields fields;
  std::map<std::string, std::string> files;
};

TEST_F(LaserRunTest, TheOverlayGoesOutWhereTheMergeStandsAndTheValuesAtTheirLaserColumns) {
  options.SubstituteMode = '3';
  ASSERT_EQ(files.count("F1.HP"), 1u);
  EXPECT_EQ(Print(10, 'N'), 1);
  // The value of source column c prints at column c - 3: "[L1" stands at column 9, the
  // value's first cell at 10; the check mark's at 5. The page ends with the empty line
  // buffer and a form feed.
  EXPECT_EQ(channel.out, files["F1.HP"] + Line("") + Line(Blanks(7) + "1,234.56") +
                             Line(Blanks(2) + "X") + Blanks(kLineWidth) + "\f");
  // The form's text is the overlay's alone.
  EXPECT_EQ(channel.out.find("Wages", files["F1.HP"].size()), std::string::npos);
  EXPECT_NE(files["F1.HP"].find("\x1b&a1R\x1b&a0C1 Wages"), std::string::npos);
  EXPECT_EQ(files["F1.HP"].find('\f'), std::string::npos);
  EXPECT_TRUE(screen.messages.empty());
}

// Offsets that move the values move the overlay under them too.
TEST_F(LaserRunTest, TheOverlayMovesWithTheColumnAndLineOffsets) {
  options.SubstituteMode = '3';
  options.ColumnOffset = 2;
  options.LineOffset = -1;
  EXPECT_EQ(Print(10, 'N'), 1);
  EXPECT_NE(channel.out.find("\x1b&a2R\x1b&a2C1 Wages"), std::string::npos);
  EXPECT_NE(channel.out.find(Line(Blanks(9) + "1,234.56")), std::string::npos);
}

TEST_F(LaserRunTest, AGraphicRunOfAMainFormReadsItsGraphicFile) {
  options.FormsMode = '4';
  EXPECT_EQ(Print(1, 'X'), 1);
  // Heavy text from the page's start; each value in normal weight between M and L; a
  // tab is a carriage return and blanks up to its column; a laser printer moves down a line
  // by its vertical motion.
  const std::string end = "\r\x1b&a+120V";
  EXPECT_EQ(channel.out, "<L>Form F\r" + Blanks(9) + "Test form 1993" + end + "1 Wages\r" +
                             Blanks(9) + "<M>1,234.56<L>" + end + "2 [ ] Yes\r" + Blanks(4) +
                             "<M>X<L>" + end + "\f");

  files.erase("GXF.P93");
  EXPECT_EQ(Print(1, 'X'), 27);
  EXPECT_EQ(screen.Shown(13, 40), "GXF.P93");
}

}  // namespace
}  // namespace kelvra::print
