#include "print/page_output.h"

#include <gtest/gtest.h>

#include <map>

#include "print/driver_code_bytes.h"
#include "tests/print/print_test_support.h"
#include "ui/word_table.h"

namespace kelvra::print {
namespace {

using namespace testing;

// A Draft line as the printer gets it: the visible 80 columns, then CR LF.
std::string Cut(std::string text) {
  text.resize(kLineWidth, ' ');
  return text;
}
std::string Line(std::string text) { return Cut(std::move(text)) + "\r\n"; }

class PageOutputTest : public ::testing::Test {
 protected:
  PageOutputTest() {
    options.FormsMode = '1';
    options.SubstituteMode = '1';
    options.SkipEmptyPages = 'N';
    fields.fields = {Field(kAmount, 8, 0), Field(kYesNo, 1, 8), Field(kText, 5, 10)};
  }

  // Prints the bytes as the print file of a form; Graphic runs find it under its own name.
  int Print(const std::string& bytes, std::uint8_t type = 10, char formClass = 'Y') {
    files["F.P93"] = bytes;
    files["GXF.P93"] = bytes;
    PageHooks hooks;
    hooks.codeBytes = [this](char code) {
      auto it = codes.find(code);
      return it == codes.end() ? std::string() : it->second;
    };
    hooks.keyword = [this](std::string_view name) {
      keywordsAsked.emplace_back(name);
      if (suppressAfterKeyword) output->State().suppressNext = true;
      for (int i = 0; i < bytesAfterKeyword && reader != nullptr; ++i) {
        keywordBytes.push_back(static_cast<char>(reader->Next().value_or('?')));
      }
      return keywordValue;
    };
    hooks.copyCount = [this](std::uint8_t) { return detailCopies; };
    hooks.readerChanged = [this](PrintFileReader* r) {
      reader = r;
      ++readerChanges;
    };
    hooks.files = [this](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
      auto it = files.find(std::string(path));
      if (it == files.end()) return std::nullopt;
      return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
    };
    PageOutput out(options, channel, screen, hooks);
    out.SetReturnName("SMITH   ");
    out.SetInitBytes(initBytes);
    output = &out;
    job.formType = type;
    job.formClass = formClass;
    job.fileStem = "F";
    job.displayName = "Form 2441";
    job.fields = &fields;
    job.values = &values;
    const int result = out.PrintForm(job);
    output = nullptr;
    return result;
  }
  // A main form, which follows the forms mode.
  int PrintMain(const std::string& bytes, char formsMode) {
    options.FormsMode = formsMode;
    return Print(bytes, 1, 'X');
  }

  void SetAmount(std::int32_t cents) { ui::WriteFieldNumber(values, fields.fields[0], cents); }

  PrintSettings options;
  RecordingChannel channel;
  RecordingScreen screen;
  Values values;
  ui::ScreenFields fields;
  FormJob job;
  std::map<std::string, std::string> files;
  std::map<char, std::string> codes{{'A', "\x1b@"}, {'C', "{"}, {'D', "}"}};
  std::string initBytes;
  std::string keywordValue = "KW";
  bool suppressAfterKeyword = false;
  std::vector<std::string> keywordsAsked;
  int detailCopies = 0;
  PageOutput* output = nullptr;
  // A keyword that reads its own operand bytes from the print file.
  int bytesAfterKeyword = 0;
  std::string keywordBytes;
  PrintFileReader* reader = nullptr;
  int readerChanges = 0;
};

TEST_F(PageOutputTest, EachModeReadsItsOwnSections) {
  const std::string file = "//1D" + B({221}) + "//2S" + B({221}) + "//4G" + B({221});
  const std::pair<char, std::string> cases[] = {
      {'1', Line("D")}, {'2', Line("S")}, {'3', Line("S")}, {'4', "G\r\n"}};
  for (const auto& [mode, expected] : cases) {
    channel.out.clear();
    EXPECT_EQ(PrintMain(file, mode), 1);
    EXPECT_EQ(channel.out, expected) << "mode " << mode;
  }
}

TEST_F(PageOutputTest, FormsOutsideTheMainSetFollowTheirClass) {
  const std::string file = "//1D" + B({221}) + "//2S" + B({221});
  options.FormsMode = '2';
  options.SubstituteMode = '1';
  Print(file, 5);  // follows the forms mode like the main forms
  EXPECT_EQ(channel.out, Line("S"));
  channel.out.clear();
  Print(file, 37);  // the substitute mode
  EXPECT_EQ(channel.out, Line("D"));
  channel.out.clear();
  Print(file, 10, 'Y');  // flagged forms always print in Draft
  EXPECT_EQ(channel.out, Line("D"));
}

TEST_F(PageOutputTest, SlashesWordsRepeatsAndRawBytes) {
  const std::string file = "//1a/b" + B({127, 175, 5}) + B({242, '-', 0}) + B({242, '=', 2}) +
                           B({224}) + B({221});
  Print(file);
  const std::string words = ui::ExpandWord(127) + ui::ExpandWord(5);
  EXPECT_EQ(channel.out, B({224}) + Line("a/b" + words + "-==="));
}

TEST_F(PageOutputTest, ControlCodeInALineKeepsTheVisibleWidth) {
  Print("//1" + B({236}) + "X" + B({223, 10}) + "V" + B({221}));
  std::string line = "\x1b@X";
  line.resize(kLineWidth + 2, ' ');
  line[11] = 'V';  // column 10 of the visible line
  EXPECT_EQ(channel.out, line + "\r\n");
}

TEST_F(PageOutputTest, CarriageReturnWithinALine) {
  Print("//1abc" + B({220}) + "X" + B({221}) + "//4abc" + B({220}) + "X");
  EXPECT_EQ(channel.out, Line("Xbc"));
  channel.out.clear();
  PrintMain("//4abc" + B({220}) + "X", '4');
  EXPECT_EQ(channel.out, "abc\rX");
}

struct TabCase {
  char mode;
  int columnOffset;
  int tab;
  std::size_t expectedIndex;  // where the value lands in the printed line
};

TEST_F(PageOutputTest, TabsAddTheColumnOffsetOnlyWhereTheModeUsesIt) {
  const TabCase cases[] = {{'1', 5, 10, 9}, {'1', 0, 0, 0}, {'2', 5, 10, 14},
                           {'2', -20, 10, 0}, {'3', 5, 10, 12}};
  for (const TabCase& c : cases) {
    options.ColumnOffset = c.columnOffset;
    channel.out.clear();
    PrintMain("//1" + B({223, c.tab}) + "V" + B({221}) + "//2" + B({223, c.tab}) + "V" +
                  B({221}),
              c.mode);
    EXPECT_EQ(channel.out.find('V'), c.expectedIndex) << "mode " << c.mode;
  }
}

TEST_F(PageOutputTest, GraphicTabMovesWithBlanksFromTheLineStart) {
  PrintMain("//4" + B({223, 5}) + "V", '4');
  EXPECT_EQ(channel.out, "\r    V");
}

TEST_F(PageOutputTest, LineOffsetSuppressesOrAddsLinesAtThePageTop) {
  const std::string page = B({228, '1'}) + "a" + B({221}) + "b" + B({221}) + "c" + B({240});
  options.LineOffset = 2;
  PrintMain("//2" + page + page, '2');
  EXPECT_EQ(channel.out, Cut("c") + "\f" + Cut("c") + "\f");

  options.LineOffset = -2;
  channel.out.clear();
  PrintMain("//2" + page, '2');
  EXPECT_EQ(channel.out, "\r\n\r\n" + Line("a") + Line("b") + Cut("c") + "\f");

  options.LineOffset = 2;  // Draft lines are never suppressed
  channel.out.clear();
  PrintMain("//1" + page, '1');
  EXPECT_EQ(channel.out, Line("a") + Line("b") + Cut("c") + "\f");
}

TEST_F(PageOutputTest, PageEndFeedsPaperOnlyInAPaperRunToThePrinter) {
  const std::string file = "//1" + B({228, '1'}) + "x" + B({240});
  Print(file);
  EXPECT_EQ(channel.out, Cut("x") + "\f");
  // An electronic run, and a paper run written to disk, end the page with a line.
  for (const bool electronic : {true, false}) {
    options.RunMode = electronic ? run_mode::kElectronic : run_mode::kPaper;
    options.ListToDisk = electronic ? 'N' : 'Y';
    channel.out.clear();
    Print(file);
    EXPECT_EQ(channel.out, Cut("x") + "\r\n");
  }
  options.ListToDisk = 'N';
}

TEST_F(PageOutputTest, EmptyPagesAreSkipped) {
  options.SkipEmptyPages = 'Y';
  const std::string file = "//1" + B({228, '1'}) + "P1" + B({225, 0, 240}) +
                           B({228, '2'}) + "P2" + B({240});
  Print(file);
  // The second page has no fields at all, so it is empty too.
  EXPECT_EQ(channel.out, "");

  SetAmount(500);
  channel.out.clear();
  Print(file);
  EXPECT_EQ(channel.out, Cut("P1    5.00") + "\f");

  SetAmount(0);
  channel.out.clear();
  Print(file, 1, 'X');  // the main forms print every page
  EXPECT_EQ(channel.out, Cut("P1") + "\f" + Cut("P2") + "\f");
}

TEST_F(PageOutputTest, CheckMarksAndSuppressibleValuesCountForTheEmptyPageTest) {
  options.SkipEmptyPages = 'Y';
  ui::WriteFieldNumber(values, fields.fields[1], 'Y');
  Print("//1" + B({228, '1'}) + "P" + B({226, 1, 0, 'N', 240}));
  EXPECT_EQ(channel.out, Cut("P") + "\f");
  ui::WriteFieldNumber(values, fields.fields[1], ' ');
  SetAmount(100);
  channel.out.clear();
  Print("//1" + B({228, '1'}) + "P" + B({243, 0, 240}));
  EXPECT_EQ(channel.out, Cut("P    1.00") + "\f");
}

TEST_F(PageOutputTest, ScheduleDSecondPageNeedsItsDetailLists) {
  options.SkipEmptyPages = 'Y';
  SetAmount(100);
  const std::string file = "//1" + B({228, '2'}) + "D2" + B({225, 0, 240});
  Print(file, 7);
  EXPECT_EQ(channel.out, "");
  detailCopies = 1;
  Print(file, 7);
  EXPECT_EQ(channel.out, Cut("D2    1.00") + "\f");
}

TEST_F(PageOutputTest, PageStartShowsProgressSendsInitialisationAndPauses) {
  initBytes = "\x1b" "E\r";
  options.PauseEachPage = 'Y';
  Print("//1" + B({228, '3'}) + "x" + B({240}));
  EXPECT_EQ(channel.out, "\x1b" "E\r" + Cut("x") + "\f");
  EXPECT_EQ(screen.waits, 1);
  EXPECT_EQ(screen.Shown(11, 26), "Printing page ");
  EXPECT_EQ(screen.Shown(11, 40), "3");
  EXPECT_EQ(screen.Shown(11, 45), "Form 2441");
  EXPECT_EQ(screen.Shown(9, 49), "SMITH   ");
  EXPECT_EQ(screen.Shown(13, 26), "Strike any key when ready...");

  options.ListToDisk = 'Y';
  options.PrintToList = 'Y';
  channel.out.clear();
  Print("//1" + B({228, '1'}) + "x" + B({240}));
  EXPECT_EQ(channel.out, Cut("x") + "\r\n");
  EXPECT_EQ(screen.Shown(11, 26), "Building page ");
}

TEST_F(PageOutputTest, LaserPrinterPageStartResetsForPlainPaperModes) {
  options.PrinterType = '5';
  Print("//1" + B({228, '1'}) + "x" + B({240}));
  EXPECT_EQ(channel.out, "<A><K>" + Cut("x") + "\f");
  channel.out.clear();
  PrintMain("//4" + B({228, '1'}) + "x" + B({221, 240}), '4');
  EXPECT_EQ(channel.out, "x\r\x1b&a+120V\f");
}

TEST_F(PageOutputTest, FieldValuesByRunKind) {
  SetAmount(123456);
  const std::string file = "//1" + B({246, 0}) + "|" + B({247, 0}) + B({221});
  Print(file);
  EXPECT_EQ(channel.out, Line("|1,234.56"));
  options.RunMode = run_mode::kElectronic;
  channel.out.clear();
  Print(file);
  EXPECT_EQ(channel.out, Line("  1,234.|"));
}

TEST_F(PageOutputTest, CheckMarkPrintsXWhenTheValueStartsWithTheCharacter) {
  ui::WriteFieldNumber(values, fields.fields[1], 'Y');
  ui::WriteFieldText(values, fields.fields[2], "Joint");
  Print("//1" + B({226, 1, 0, 'Y'}) + B({226, 1, 0, 'N'}) + "|" + B({226, 2, 0, 'J'}) +
        B({251, 2, 0, 'J'}) + B({250, 2, 0, 'J'}) + B({226, 99, 0, 'J', 221}));
  EXPECT_EQ(channel.out, Line("X|XX"));
}

TEST_F(PageOutputTest, KeywordCanSuppressTheNextValue) {
  SetAmount(700);
  suppressAfterKeyword = true;
  Print("//1" + B({227}) + "REF*" + B({243, 0}) + "|" + B({243, 0, 221}));
  EXPECT_EQ(keywordsAsked, std::vector<std::string>{"REF"});
  EXPECT_EQ(channel.out, Line("KW|    7.00"));

  suppressAfterKeyword = false;
  keywordsAsked.clear();
  channel.out.clear();
  Print("//1" + B({248}) + "E*" + B({249}) + "P*" + B({221}));
  EXPECT_EQ(keywordsAsked, std::vector<std::string>{"P"});
}

TEST_F(PageOutputTest, KeywordReadsItsOperandFromThePrintFileWhileTheFormPrints) {
  bytesAfterKeyword = 2;
  keywordValue = "";
  Print("//1" + B({227}) + "TABA*12X" + B({221}));
  EXPECT_EQ(keywordBytes, "12");
  EXPECT_EQ(channel.out, Line("X"));
  // The reader is handed over for the form and taken back after it.
  EXPECT_EQ(reader, nullptr);
  EXPECT_EQ(readerChanges, 2);
}

TEST_F(PageOutputTest, GraphicValuesAreWrappedInCodesMAndL) {
  SetAmount(100);
  PrintMain("//4" + B({225, 0}) + "t", '4');
  EXPECT_EQ(channel.out, "<M>    1.00<L>t");
}

TEST_F(PageOutputTest, UnderlineCodesAndUnderscoredBlanks) {
  Print("//1" + B({238}) + "a b" + B({239, 221}));
  EXPECT_EQ(channel.out, Line("a_b"));
  options.UseUnderline = 'Y';
  channel.out.clear();
  Print("//1" + B({238}) + "a b" + B({239, 221}));
  std::string line = "{a_b}";
  line.resize(kLineWidth + 2, ' ');
  EXPECT_EQ(channel.out, line + "\r\n");
  options.UseUnderline = 'N';
  options.PrinterType = '5';
  channel.out.clear();
  PrintMain("//4" + B({238}) + "a b" + B({239}), '4');
  EXPECT_EQ(channel.out, "<C>a b<D>");
}

TEST_F(PageOutputTest, BlankFormsPrintNoValuesAndNoDraftUnderline) {
  SetAmount(100);
  ui::WriteFieldNumber(values, fields.fields[1], 'Y');
  options.UseUnderline = 'Y';
  const std::string file = "//1" + B({225, 0, 226, 1, 0, 'Y', 243, 0, 238}) + "a" + B({221});
  Print(file);
  std::string filled = "    1.00X    1.00{a";
  filled.resize(kLineWidth + 1, ' ');
  EXPECT_EQ(channel.out, filled + "\r\n");
  job.blank = true;
  channel.out.clear();
  Print(file);
  EXPECT_EQ(channel.out, Line("a"));
}

TEST_F(PageOutputTest, ImagesResetAndTheLaserCode) {
  PrintMain("//4" + B({222, 5, 241, 245}), '4');
  EXPECT_EQ(channel.out, "<N>[5]<A><M><D><F><J><K>");
  options.PrinterType = '6';
  options.RunMode = run_mode::kElectronic;
  channel.out.clear();
  PrintMain("//4" + B({241, 245}), '4');
  EXPECT_EQ(channel.out, "<K>");
}

TEST_F(PageOutputTest, MarkersAndLaserOverlays) {
  options.RunMode = run_mode::kElectronic;
  Print("//1" + B({244}) + "W2*");
  EXPECT_EQ(channel.out, "\\\\W2\r\n");

  options.RunMode = run_mode::kPaper;
  files["B:OVL.HP"] = "PCL";
  channel.out.clear();
  PrintMain("//2" + B({244}) + "OVL*" + "x" + B({221}), '3');
  EXPECT_EQ(channel.out, "PCL" + Line("x"));

  channel.out.clear();
  PrintMain("//2" + B({244}) + "NONE*", '3');
  EXPECT_EQ(screen.messages, std::vector<int>{41});
  PrintMain("//1" + B({244}) + "OVL*", '1');  // no overlay outside Laser mode
  EXPECT_EQ(channel.out, "");
}

TEST_F(PageOutputTest, MissingPrintFileStopsWithTheModesMessage) {
  files.clear();
  PageHooks hooks;
  PageOutput out(options, channel, screen, hooks);
  FormJob missing;
  missing.formType = 1;
  missing.formClass = 'X';
  missing.fileStem = "F1040";
  options.FormsMode = '4';
  EXPECT_EQ(out.PrintForm(missing), 27);
  EXPECT_EQ(screen.Shown(13, 26), "Error with    ");
  EXPECT_EQ(screen.Shown(13, 40), "GXF1040.P93");
  options.FormsMode = '3';
  EXPECT_EQ(out.PrintForm(missing), 27);
  EXPECT_EQ(screen.Shown(13, 40), "F1040.P93");
  EXPECT_EQ(screen.messages, (std::vector<int>{40, 41}));
}

TEST_F(PageOutputTest, EscapeStopsTheForm) {
  screen.escapeAfterPolls = 3;
  EXPECT_EQ(Print("//1abcdef" + B({221})), 27);
  EXPECT_EQ(channel.out, "");
}

TEST(ChangePaper, FeedsAndWaitsOnlyWhenPausing) {
  PrintSettings options;
  RecordingChannel channel;
  RecordingScreen screen;
  int flushes = 0;
  PageHooks hooks;
  hooks.flushOutput = [&flushes] { ++flushes; };
  PageOutput out(options, channel, screen, hooks);
  out.ChangePaper();
  EXPECT_EQ(screen.waits, 0);
  options.PauseEachPage = 'Y';
  out.ChangePaper();
  EXPECT_EQ(channel.out, "\f\f");
  EXPECT_EQ(screen.waits, 1);
  EXPECT_EQ(flushes, 1);
  EXPECT_EQ(screen.Shown(11, 26), "Change paper...                         ");
}

TEST(DriverCodeBytes, LineBuildingTakesTheLoadedDriversCodes) {
  DriverTables tables;
  tables.ParseText("E=\"\x1b" "E\"\n");
  const auto codeBytes = DriverCodeBytes(tables);
  EXPECT_EQ(codeBytes('E'), "\x1b" "E");
  EXPECT_EQ(codeBytes('H'), "");
}

}  // namespace
}  // namespace kelvra::print
