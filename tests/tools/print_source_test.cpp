// The print compiler: the bytes it writes for small sources, the sources it refuses, and the
// program's own print sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/formc/diagnostics.h"
#include "tools/printc/print_dump.h"
#include "tools/printc/print_source_compiler.h"
#include "tools/printc/printc_driver.h"
#include "tests/platform/file_contents.h"

namespace kelvra::printc {
namespace {

FormFields TestForm() {
  return FormFields{"TEST", {{"L1", 0}, {"L2", 1}, {"BOX", 2}, {"FAR", 300}}, {{"L1", 11}}};
}

struct Result {
  std::optional<std::string> bytes;
  std::string errors;
};

Result Compile(const std::string& body) {
  formc::Diagnostics diags;
  Result r;
  r.bytes = CompilePrintSource("print TEST\n" + body, "t.print", TestForm(), diags);
  r.errors = diags.Text();
  return r;
}

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (const int b : bytes) s += static_cast<char>(b);
  return s;
}

// A one-page Draft section around the bytes of its rows.
std::string Page1(const std::string& rows) { return "//1" + B({228, '1'}) + rows + B({240}); }

TEST(PrintSourceBytes, RowsBecomeTextTabsAndCommands) {
  struct Case {
    const char* rows;
    std::string expected;
  } cases[] = {
      {"|Hello\n", "Hello" + B({221})},
      {"|\n", B({221})},
      // Leading blanks and runs of three or more become a tab; two blanks stay text.
      {"|   Hi\n", B({223, 4}) + "Hi" + B({221})},
      {"|ab  cd   ef\n", "ab  cd" + B({223, 10}) + "ef" + B({221})},
      // A value starts at the cell after its bracket; the text after it is tabbed to its place.
      {"|Wages [L1   ] end\n", "Wages" + B({223, 8, 225, 0, 223, 15}) + "end" + B({221})},
      {"|[L2:paper][L2:efile][L2:supp]\n",
       B({223, 2, 247, 1, 223, 12, 246, 1, 223, 22, 243, 1, 221})},
      // Boxes of the form's text stay text; an overlay row writes the mark into the same line.
      {"|1 [ ] Single\n+  <BOX=1>\n", "1 [ ] Single" + B({223, 4, 226, 2, 0, '1', 221})},
      {"|<BOX=Y:paper><BOX=N:efile>\n", B({223, 2, 251, 2, 0, 'Y', 223, 15, 250, 2, 0, 'N', 221})},
      {"|{NAME}  {16B:paper} {SSN:efile}\n",
       B({223, 2, 227}) + "NAME*" + B({223, 10, 249}) + "16B*" + B({223, 22, 248}) + "SSN*" +
           B({221})},
      // Four or more of a character are one repeat; a slash after a slash is a repeat of one,
      // so that the pair never reads as a section switch.
      {"|x-----y\n", "x" + B({242, '-', 4}) + "y" + B({221})},
      {"|a//b\n", "a/" + B({242, '/', 0}) + "b" + B({221})},
      {"|\\[L1\\] \\<\\{\\\\\n", "[L1] <{\\" + B({221})},
      {"blank 2\n|x\n", B({221, 221}) + "x" + B({221})},
      {"merge F1040P1\n|x\n", B({244}) + "F1040P1*x" + B({221})},
  };
  for (const Case& c : cases) {
    const Result r = Compile(std::string("section 1\npage 1\n") + c.rows);
    ASSERT_TRUE(r.bytes) << c.rows << r.errors;
    EXPECT_EQ(*r.bytes, Page1(c.expected)) << c.rows;
  }
}

TEST(PrintSourceBytes, SectionsAndPagesFrameTheirBytes) {
  const Result r = Compile(
      "# comment\nsection 1\npage 1\n|A\npage 2\n|B\n\nsection 2\npage 1\n|  [L1]\n");
  ASSERT_TRUE(r.bytes) << r.errors;
  EXPECT_EQ(*r.bytes, "//1" + B({228, '1'}) + "A" + B({221, 240, 228, '2'}) + "B" +
                          B({221, 240}) + "//2" + B({228, '1', 223, 4, 225, 0, 221, 240}));
}

TEST(PrintSourceRefusals, NameTheFileAndLine) {
  struct Case {
    std::string source;  // after the print line, which is line 1
    std::string error;
  } cases[] = {
      {"section 3\n", "t.print:2: a section is 1 (Draft), 2 (Data Only) or 4 (Graphic)"},
      {"section 1\nsection 1\n", "t.print:3: section 1 given twice"},
      {"page 1\n", "t.print:2: a page stands inside a section"},
      {"section 1\npage 12\n", "t.print:3: a page is named by one character"},
      {"section 1\npage 1\npage 1\n", "t.print:4: page 1 given twice"},
      {"section 1\n|x\n", "t.print:3: a picture row stands inside a page"},
      {"section 1\npage 1\n+[L1]\n", "t.print:4: an overlay row follows a picture row"},
      {"section 1\npage 1\nblank 0\n", "t.print:4: blank takes a count of lines, 1..99"},
      {"section 1\npage 1\n|[NOPE]\n", "t.print:4: TEST has no field NOPE"},
      {"section 1\npage 1\n|[FAR]\n", "t.print:4: field FAR is number 300"},
      {"section 1\npage 1\n|[L1 L2]\n", "t.print:4: a value marker holds one field name"},
      {"section 1\npage 1\n|[L1:draft]\n", "t.print:4: a value is limited by :paper"},
      {"section 1\npage 1\n|[L1\n", "t.print:4: a marker opened with '[' is not closed"},
      {"section 1\npage 1\n|<BOX>\n", "t.print:4: a check mark is <NAME=c>"},
      {"section 1\npage 1\n|{A*B}\n", "t.print:4: a keyword is {TEXT}"},
      {"section 1\npage 1\n|\xc3\xa9\n", "t.print:4: a picture row holds printable ASCII only"},
      {"section 1\npage 1\n|" + std::string(80, '-') + "x\n", "t.print:4: text runs past column 80"},
      {"section 1\npage 1\n|" + std::string(79, ' ') + "[L1]\n",
       "t.print:4: a marker's value starts past column 80"},
      {"section 1\npage 1\n|" + std::string(69, ' ') + "[L1]\n",
       "t.print:4: the value of L1 (11 columns from column 71) runs past column 80"},
      {"section 1\nmerge X\n", "t.print:3: merge stands inside a page"},
      {"section 1\npage 1\nmerge x.hp\n", "t.print:4: merge names a file stem"},
      {"section 1\nfield 1\n", "t.print:3: unknown statement `field`"},
      // A Data Only page's text is the pre-printed form's: only an overlay may draw it.
      {"section 2\npage 1\n|[L1]\n|Wages [L2]\n", "t.print:5: a Data Only page prints values only"},
      {"section 2\npage 1\nmerge A\nmerge B\n", "t.print:5: a Data Only page merges one overlay"},
      {"section 2\npage 1\nmerge A\npage 2\nmerge A\n",
       "t.print:6: the overlay A.HP is merged by another page already"},
  };
  for (const Case& c : cases) {
    const Result r = Compile(c.source);
    EXPECT_FALSE(r.bytes) << c.source;
    EXPECT_NE(r.errors.find(c.error), std::string::npos) << c.source << "\n" << r.errors;
  }
}

Result CompileFiles(const std::string& body, PrintFiles& files) {
  formc::Diagnostics diags;
  Result r;
  const auto compiled = CompilePrintFiles("print TEST\n" + body, "t.print", TestForm(), diags);
  r.errors = diags.Text();
  if (compiled) {
    files = *compiled;
    r.bytes = files.printFile;
  }
  return r;
}

// A Data Only page prints its values alone; its text goes into the PCL overlay, each piece
// placed where a Laser run prints a value written at the same line and column.
TEST(PrintSourceOverlays, TheTextOfADataOnlyPageIsItsOverlay) {
  PrintFiles files;
  const Result r = CompileFiles(
      "section 1\npage 1\nmerge DOC\n|Draft text\n"
      "section 2\npage 1\n|Form 1040\nmerge F1040A\nblank 2\n"
      "|Wages  here   [L1]   rest\n+ <BOX=1> X\n|[L2]\n",
      files);
  ASSERT_TRUE(r.bytes) << r.errors;
  EXPECT_EQ(*r.bytes, Page1(B({244}) + "DOC*Draft text" + B({221})) + "//2" +
                          B({228, '1', 221, 244}) + "F1040A*" +
                          B({221, 221, 223, 16, 225, 0, 223, 3, 226, 2, 0, '1', 221, 223, 2, 225, 1, 221, 240}));
  ASSERT_EQ(files.overlays.size(), 1u);  // section 1's merge is a document marker only
  const Overlay& overlay = files.overlays.at("F1040A");
  EXPECT_EQ(overlay.line, 9);
  EXPECT_EQ(overlay.bytes,
            "\x1b&f0S"
            "\x1b&a0R\x1b&a0CForm 1040"
            "\x1b&a3R\x1b&a0CWages  here"
            "\x1b&a3R\x1b&a19Crest"
            "\x1b&a3R\x1b&a7CX"
            "\x1b&f1S");
  EXPECT_TRUE(files.graphicFile.empty());
}

// `section 2 like 1` is section 1 again as Data Only: the same lines and markers, the text in
// each page's overlay, named for the stem and the page; section 1's document markers stay
// behind.
TEST(PrintSourceDerived, ADataOnlySectionLikeSection1IsItsPagesWrittenOut) {
  const std::string draft =
      "|Form TEST   1993\n"
      "blank 2\n"
      "|1 Wages  [L1         ]   {NAME:paper}\n"
      "|  [ ] Box one\n"
      "+   <BOX=1:efile>\n"
      "|[L2:supp]   {SSN}\n";
  PrintFiles derived;
  const Result d = CompileFiles("section 1\npage 1\nmerge DOC\n" + draft + "page 2\n|Two\n" +
                                    "section 2 like 1\n",
                                derived);
  ASSERT_TRUE(d.bytes) << d.errors;
  PrintFiles written;
  const Result w = CompileFiles("section 1\npage 1\nmerge DOC\n" + draft + "page 2\n|Two\n" +
                                    "section 2\npage 1\nmerge TEST1\n" + draft +
                                    "page 2\nmerge TEST2\n|Two\n",
                                written);
  ASSERT_TRUE(w.bytes) << w.errors;
  EXPECT_EQ(*d.bytes, *w.bytes);
  ASSERT_EQ(derived.overlays.size(), 2u);
  for (const char* name : {"TEST1", "TEST2"}) {
    EXPECT_EQ(derived.overlays.at(name).bytes, written.overlays.at(name).bytes) << name;
  }
  EXPECT_NE(derived.overlays.at("TEST2").bytes.find("\x1b&a0R\x1b&a0CTwo"), std::string::npos);
}

// `section 4 like 1` is the Graphic print file: section 1's bytes as they are, each page
// heavy (code L) from its start, a full rule of dashes drawn as the drivers' ruled line.
TEST(PrintSourceDerived, AGraphicSectionLikeSection1IsAPrintFileOfItsOwn) {
  PrintFiles files;
  const Result r = CompileFiles(
      "section 1\npage 1\n|Wages [L1]  x\n|" + std::string(79, '-') + "\n|--- [L2]\n"
      "section 2 like 1\nsection 4 like 1\n",
      files);
  ASSERT_TRUE(r.bytes) << r.errors;
  EXPECT_EQ(r.bytes->find("//4"), std::string::npos);
  const std::string rule = B({242, '-', 78, 221});
  EXPECT_EQ(r.bytes->substr(0, r.bytes->find("//2")),
            Page1("Wages" + B({223, 8, 225, 0, 223, 13}) + "x" + B({221}) + rule + "---" +
                  B({223, 6, 225, 1, 221})));
  EXPECT_EQ(files.graphicFile, "//4" + B({228, '1', 229}) + "Wages" +
                                   B({223, 8, 225, 0, 223, 13}) + "x" +
                                   B({221, 222, 7, 221}) + "---" + B({223, 6, 225, 1, 221, 240}));
  // The Graphic file prints back in the notation, its rule as the image.
  const FormFields form = TestForm();
  std::string error;
  const auto dump = DumpPrintFile(files.graphicFile, form, error);
  ASSERT_TRUE(dump) << error;
  EXPECT_NE(dump->find("\n|^V\n"), std::string::npos) << *dump;
  formc::Diagnostics diags;
  const auto again = CompilePrintFiles(*dump, "dump.print", form, diags);
  ASSERT_TRUE(again) << diags.Text() << *dump;
  EXPECT_EQ(again->graphicFile, files.graphicFile);
}

TEST(PrintSourceBytes, ImagesPrintInAGraphicSectionAtTheirColumn) {
  PrintFiles files;
  const Result r = CompileFiles("section 4\npage 1\n|  ^P Single ^Q\\^Q [L1]\n|^^^a\n", files);
  ASSERT_TRUE(r.bytes) << r.errors;
  EXPECT_EQ(files.graphicFile, "//4" + B({228, '1', 229, 223, 3, 222, 1, 223, 6}) + "Single" +
                                   B({223, 13, 222, 2, 223, 15}) + "^Q" + B({223, 19, 225, 0, 221}) +
                                   B({222, 17, 223, 3, 222, 9, 221, 240}));
  EXPECT_EQ(*r.bytes, "");
  const Result draft = Compile("section 1\npage 1\n|x ^P\n");
  EXPECT_NE(draft.errors.find("t.print:4: an image (^P) prints in a Graphic section only"), std::string::npos)
      << draft.errors;
}

TEST(PrintSourceRefusals, ASectionIsMadeLikeSection1Only) {
  struct Case {
    std::string source;
    std::string error;
  } cases[] = {
      {"section 2 like 1\n", "t.print:2: `section 2 like 1` follows the pages of section 1"},
      {"section 1\npage 1\n|x\nsection 2 like 2\n", "t.print:5: a section is made like section 1 only"},
      {"section 1 like 1\n", "t.print:2: a section is made like section 1 only"},
      {"section 1\npage a\n|x\nsection 2 like 1\n", "t.print:5: merge names a file stem"},
      // The derived overlay's name is taken already.
      {"section 1\npage 1\n|x\nsection 2 like 1\npage 2\nmerge TEST1\n",
       "t.print:7: the overlay TEST1.HP is merged by another page already"},
  };
  for (const Case& c : cases) {
    const Result r = Compile(c.source);
    EXPECT_FALSE(r.bytes) << c.source;
    EXPECT_NE(r.errors.find(c.error), std::string::npos) << c.source << "\n" << r.errors;
  }
}

TEST(PrintSourceRefusals, TheHeaderNamesTheFormsStem) {
  formc::Diagnostics diags;
  EXPECT_FALSE(CompilePrintSource("section 1\n", "t.print", TestForm(), diags));
  EXPECT_NE(diags.Text().find("t.print:1: a print source starts with `print STEM`"), std::string::npos);
  formc::Diagnostics other;
  EXPECT_FALSE(CompilePrintSource("print F1040\n", "t.print", TestForm(), other));
  EXPECT_NE(other.Text().find("t.print:1: the source says print F1040 but its form's catalogue stem is TEST"),
            std::string::npos);
}

using kelvra::testing::ReadAll;

// The program's print sources compile against the program's form sources, and each prints
// its pages in a Draft and a Data Only section.
TEST(PrintSources, TheProgramsSourcesCompile) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "kelvra_printc_test";
  std::filesystem::remove_all(out);
  std::vector<std::string> args = {"--out-dir", out.string(), "--forms-dir",
                                   std::string(KELVRA_DATA_SOURCES) + "/forms"};
  for (const auto& e : std::filesystem::directory_iterator(std::string(KELVRA_DATA_SOURCES) + "/print")) {
    if (e.path().extension() == ".print") args.push_back(e.path().string());
  }
  std::ostringstream err;
  ASSERT_EQ(RunPrintc(args, err), 0) << err.str();
  const std::string f1040 = ReadAll(out / "F1040.P93");
  ASSERT_EQ(f1040.substr(0, 5), "//1" + B({228, '1'}));
  const std::size_t data = f1040.find("//2");
  ASSERT_NE(data, std::string::npos);
  for (const std::string& page : {B({240, 228, '2'})}) {
    EXPECT_LT(f1040.find(page), data);
    EXPECT_NE(f1040.find(page, data), std::string::npos);
  }
  EXPECT_EQ(f1040.back(), static_cast<char>(240));
  std::filesystem::remove_all(out);
}

TEST(PrintSources, TheCommandLineWritesNothingOnAnError) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kelvra_printc_bad";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "forms");
  std::filesystem::copy_file(std::string(KELVRA_DATA_SOURCES) + "/forms/01_f1040.form",
                             dir / "forms/01_f1040.form");
  std::ofstream(dir / "01_f1040.print") << "print F1040\nsection 1\npage 1\n|[L7]\n|[L99]\n";
  std::ostringstream err;
  EXPECT_EQ(RunPrintc({"--out-dir", (dir / "out").string(), "--forms-dir", (dir / "forms").string(),
                       (dir / "01_f1040.print").string()},
                      err),
            1);
  EXPECT_NE(err.str().find("01_f1040.print:5: F1040 has no field L99"), std::string::npos) << err.str();
  EXPECT_FALSE(std::filesystem::exists(dir / "out" / "F1040.P93"));
  std::ostringstream usage;
  EXPECT_EQ(RunPrintc({"x.print"}, usage), 2);
  std::filesystem::remove_all(dir);
}

// The Graphic section and each overlay are files of their own beside the print file; two
// sources may not both merge one overlay.
TEST(PrintSources, TheCommandLineWritesGraphicFilesAndOverlaysAndRefusesOneMergedTwice) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kelvra_printc_hp";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "forms");
  for (const char* form : {"01_f1040.form", "02_f1040a.form"}) {
    std::filesystem::copy_file(std::string(KELVRA_DATA_SOURCES) + "/forms/" + form, dir / "forms" / form);
  }
  std::ofstream(dir / "01_f1040.print")
      << "print F1040\nsection 1\npage 1\n|Form\nsection 2\npage 1\nmerge PAGE1\n|Form\nsection 4 like 1\n";
  std::ofstream(dir / "02_f1040a.print") << "print F1040A\nsection 2\npage 1\n|\nmerge PAGE1\n";
  const std::vector<std::string> args = {"--out-dir", (dir / "out").string(), "--forms-dir",
                                         (dir / "forms").string(), (dir / "01_f1040.print").string()};
  std::ostringstream err;
  ASSERT_EQ(RunPrintc(args, err), 0) << err.str();
  EXPECT_EQ(ReadAll(dir / "out" / "PAGE1.HP"), "\x1b&f0S\x1b&a0R\x1b&a0CForm\x1b&f1S");
  EXPECT_EQ(ReadAll(dir / "out" / "GXF1040.P93"), "//4" + B({228, '1', 229}) + "Form" + B({221, 240}));
  EXPECT_EQ(ReadAll(dir / "out" / "F1040.P93").find("//4"), std::string::npos);
  std::vector<std::string> both = args;
  both.push_back((dir / "02_f1040a.print").string());
  std::ostringstream twice;
  EXPECT_EQ(RunPrintc(both, twice), 1);
  EXPECT_NE(twice.str().find("02_f1040a.print:5: the overlay PAGE1.HP is merged by "), std::string::npos)
      << twice.str();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kelvra::printc
