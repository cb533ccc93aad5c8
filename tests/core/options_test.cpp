// The settings file: defaults, reading over them (missing and damaged lines keep them),
// writing every key in its order and reading it back, the colours and the work-file mode.
#include "core/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "tests/platform/file_size_limit.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::core {
namespace {

constexpr std::uint32_t kDiskette144 = 1'457'664;
constexpr std::uint32_t kHardDisk = 40'000'000;

void ExpectSameRoles(const ui::AttributeRoles& got, const ui::AttributeRoles& want) {
  EXPECT_EQ(got.BackColour, want.BackColour);
  EXPECT_EQ(got.AttrBlank, want.AttrBlank);
  EXPECT_EQ(got.AttrText, want.AttrText);
  EXPECT_EQ(got.AttrBright, want.AttrBright);
  EXPECT_EQ(got.AttrMenu, want.AttrMenu);
  EXPECT_EQ(got.AttrHot, want.AttrHot);
  EXPECT_EQ(got.AttrMessage, want.AttrMessage);
  EXPECT_EQ(got.AttrStatus, want.AttrStatus);
  EXPECT_EQ(got.AttrKeyLabel, want.AttrKeyLabel);
  EXPECT_EQ(got.AttrField, want.AttrField);
  EXPECT_EQ(got.BarBack, want.BarBack);
  EXPECT_EQ(got.AttrFrame, want.AttrFrame);
  EXPECT_EQ(got.AttrSelect, want.AttrSelect);
}

// C: a scratch directory whose current directory C:\TAX is the program directory.
class OptionsFileTest : public ::testing::Test {
 protected:
  OptionsFileTest() : fs(MakeMap()) {
    fs.SelectDrive('C');
    fs.ChangeDirectory("C:\\TAX");
  }
  platform::DriveMap MakeMap() {
    tmp.MakeDir("c/TAX");
    platform::DriveMap map;
    map.Map('C', tmp.Sub("c"));
    return map;
  }
  void PutFile(const std::string& text) { tmp.Write("c/TAX/FI93.OPT", text); }
  std::string FileText() { return tmp.Read("c/TAX/FI93.OPT"); }
  // The defaults with one line read over them.
  Options ReadOver(const std::string& line) {
    PutFile(line + "\r\n");
    Options options = defaults;
    EXPECT_EQ(ReadOptions(fs, options, roles), 1);
    return options;
  }

  platform::testing::TempDir tmp;
  platform::DosFileSystem fs;
  ui::AttributeRoles roles;
  const Options defaults = DefaultOptions("C:\\TAX", 'C');
};

TEST(DefaultOptions, DirectoriesFollowTheProgramDirectory) {
  const struct {
    const char* program;
    const char* data;
    const char* temp;
    const char* list;
  } cases[] = {
      {"C:\\TAX", "C:\\TAX", "C:\\TAX", "C:\\TAX"},
      {"D:", "D:", "D:", "D:"},
      {"A:\\", "B:\\", "A:\\", "B:\\"},  // run from a diskette: returns on the second drive
      {"a:\\TAX", "B:\\", "A:\\", "B:\\"},
  };
  for (const auto& c : cases) {
    const Options o = DefaultOptions(c.program, 'C');
    EXPECT_EQ(o.PriorYearDirectory, c.program) << c.program;
    EXPECT_EQ(o.DataDirectory, c.data) << c.program;
    EXPECT_EQ(o.TempDirectory, c.temp) << c.program;
    EXPECT_EQ(o.ListDirectory, c.list) << c.program;
  }
}

TEST(DefaultOptions, SwitchesAndPrintSettings) {
  const Options o = DefaultOptions("C:\\TAX", 'C');
  EXPECT_EQ(std::string({o.RoundToDollars, o.ListSortOrder, o.ShowDescriptions, o.AutoAdvance, o.SkipW2Fields,
                         o.PreparerSelfEmployed}),
            "N2YYN ");
  EXPECT_EQ(
      std::string({o.PrintScope, o.FormsMode, o.SubstituteMode, o.PrintLetter, o.PrintInvoice,
                   o.PrintOrganizer, o.UseUnderline, o.Copies, o.CopiesByForm, o.PrintToList, o.ListToDisk,
                   o.SkipEmptyPages, o.PauseEachPage, o.SupportingDetail, o.SummaryOption}),
      "141YYYN1YNNYNY1");
  EXPECT_EQ(std::string({o.PrinterType, o.PrinterPort, o.CodesState}), "11D");
}

TEST(DefaultOptions, ColoursGiveBackTheStartUpAttributes) {
  EXPECT_EQ(DefaultColours('C'), (std::array<std::uint8_t, kColourCount>{1, 7, 15, 7, 11, 11, 3, 0, 15, 15}));
  ui::AttributeRoles roles{};
  roles.AttrText = 0;
  ApplyColours(DefaultOptions("C:\\", 'C'), roles);
  ExpectSameRoles(roles, ui::DefaultAttributeRoles('C'));
}

TEST_F(OptionsFileTest, OnlyTheDataDirectoryLineChangesOnlyThatSetting) {
  Options want = defaults;
  want.DataDirectory = "D:\\TAX";
  EXPECT_EQ(ReadOver("BD:\\TAX"), want);
}

TEST_F(OptionsFileTest, NoFileLeavesEverySettingAsItWas) {
  Options options = defaults;
  EXPECT_EQ(ReadOptions(fs, options, roles), 0);
  EXPECT_EQ(options, defaults);
}

// Every setting away from its default, written and read back over the defaults.
TEST_F(OptionsFileTest, WritingAndReadingAgainGivesTheSameSettings) {
  Options o = defaults;
  o.PriorYearDirectory = "A:\\";
  o.DataDirectory = "D:\\RETURNS\\1993";
  o.ListDirectory = "E:\\LISTS";
  o.TempDirectory = "F:\\";
  o.ConversionDirectory = "C:\\CONVERT";
  o.EfileDirectory = "C:\\NELCO";
  o.Form1040PCDirectory = "C:\\PC1040";
  o.PrintScope = '3';
  o.FormsMode = '2';
  o.PauseEachPage = 'Y';
  o.ElectronicRunMark = 'Y';
  o.SubstituteMode = '3';
  o.PrintLetter = 'N';
  o.UseUnderline = 'Y';
  o.PrintInvoice = 'N';
  o.PrintOrganizer = 'N';
  o.PrintToList = 'Y';
  o.ListToDisk = 'Y';
  o.Copies = '9';
  o.CopiesByForm = 'N';
  o.SkipEmptyPages = 'N';
  o.Form1040PCRunMark = 'Y';
  o.SummaryOption = '2';
  o.SupportingDetail = 'N';
  o.Colours = {0, 15, 14, 12, 10, 9, 7, 1, 4, 2};
  o.RoundToDollars = 'Y';
  o.ListSortOrder = '4';
  o.ShowDescriptions = 'N';
  o.AutoAdvance = 'N';
  o.SkipW2Fields = 'Y';
  o.InitString = "\\27 E \\27 (s10H";
  o.ColumnOffsetText = "12";
  o.ColumnOffset = 12;
  o.LineOffsetText = "-3";
  o.LineOffset = -3;
  o.PrinterType = '5';
  o.PrinterPort = '3';
  o.CodesState = 'M';
  for (std::size_t k = 0; k < kManualCodeCount; ++k) {
    for (std::size_t b = 0; b < kManualCodeBytes; ++b) {
      o.ManualCodes[k][b] = static_cast<std::uint8_t>((k * 37 + b * 51) % 256);
    }
  }
  o.PreparerSelfEmployed = 'X';
  o.PreparerSsn = "123-45-6789";
  o.PreparerName = "JANE Q PREPARER";
  o.PreparerAddress = "100 MAIN STREET SUITE 4";
  o.PreparerCity = "SPRINGFIELD";
  o.PreparerZip = "62701-1234";
  o.PreparerEin = "37-1234567";
  o.PreparerFilerId = "P12345678";
  o.PreparerPhone = "217-555-0100";
  o.PreparerState = "IL";
  o.PreparerFirm = "PREPARER & SONS";
  o.UserPrograms = {UserProgram{"C:\\WP51", "WP", "Word processor"},
                    UserProgram{"D:\\UTIL", "CALC", "Calculator"}, UserProgram{"", "", "Spare"}};
  o.CompanionDirectories = {"C:\\ZX", "C:\\ZY"};
  o.LinkSettings = {"AB", "1 ", " 2", "  ", "YN", "07", "ZZ", "9 "};
  for (std::size_t t = 0; t < kFeeCount; ++t) o.Fees[t] = static_cast<Amount>(t * 125);
  o.Fees[1] = 99999;  // the widest fee: 999.99
  o.Fees[2] = -2500;
  o.FurtherFees = {3500, 50};

  ASSERT_EQ(WriteOptions(fs, o), 1);
  Options read = defaults;
  ASSERT_EQ(ReadOptions(fs, read, roles), 1);
  EXPECT_EQ(read, o);

  // The keys in their fixed order, one DOS text line each.
  const std::string text = FileText();
  std::string keys;
  for (std::size_t at = 0; at < text.size(); at = text.find("\r\n", at) + 2) keys += text[at];
  EXPECT_EQ(keys, "ABbCDEFGHIJKLMNOPQRSTUVXYZfp345678");
  EXPECT_NE(text.find("\r\nD32YY3NYNNYY9NNY2N\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nE00151412100907010402\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n5      999.99-25.00  3.75  5.00"), std::string::npos);
  EXPECT_NE(text.find("\r\n6 35.00   .50\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nVM  0 51102153204 37"), std::string::npos);
}

// The file is replaced whole or not at all: a write that fails half-way (here the host lets
// no file grow past 300 bytes) leaves the old settings as they were and no temporary file.
TEST_F(OptionsFileTest, AFailedWriteLeavesTheOldFileWhole) {
  PutFile("BD:\\TAX\r\n");
  EXPECT_EQ(platform::testing::WithFileSizeLimit(300, [this] { return WriteOptions(fs, defaults); }), 0);
  EXPECT_EQ(FileText(), "BD:\\TAX\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Sub("c/TAX")),
                          std::filesystem::directory_iterator()),
            1);
  ASSERT_EQ(WriteOptions(fs, defaults), 1);
  EXPECT_EQ(FileText().substr(0, 9), "AC:\\TAX\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Sub("c/TAX")),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(OptionsFileTest, DefaultLinesHaveTheirFixedShape) {
  ASSERT_EQ(WriteOptions(fs, defaults), 1);
  const std::string text = "\r\n" + FileText();
  std::string codes = "VD";
  for (std::size_t i = 0; i < kManualCodeCount * kManualCodeBytes; ++i) codes += "  0";
  const std::vector<std::string> lines = {"AC:\\TAX",
                                          "D14NN1YNYYNN1YYN1Y",
                                          "E01071507111103001515",
                                          "FN2YYN",
                                          "H0",
                                          "J ",
                                          "S11",
                                          "3" + std::string(16, ' '),
                                          "5" + std::string(kFeeCount * 6, ' '),
                                          codes};
  for (const std::string& line : lines) {
    EXPECT_NE(text.find("\r\n" + line + "\r\n"), std::string::npos) << line;
  }
}

TEST_F(OptionsFileTest, FeesAreReadAsTypedAmounts) {
  const struct {
    const char* text;
    Amount fee;
  } cases[] = {
      {" 25.00", 2500}, {"    25", 2500}, {"  12.5", 1250}, {"-3.00 ", -300},
      {"12.345", 1234}, {"$ 7.50", 750},  {"      ", 0},
      // Fees the six characters cannot write back with their decimals keep the default.
      {"999.99", 99999}, {"  -888", 0}, {"  9999", 0},
  };
  for (const auto& c : cases) {
    const Options o = ReadOver(std::string("5") + c.text + "  1.00");
    EXPECT_EQ(o.Fees[0], c.fee) << c.text;
    EXPECT_EQ(o.Fees[1], 100) << c.text;
  }
}

// A damaged or short line changes what it still holds correctly and nothing else.
TEST_F(OptionsFileTest, DamagedLinesFallBackToTheDefaults) {
  const struct {
    std::string line;
    std::function<void(Options&)> expect;
  } cases[] = {
      {"D12", [](Options& o) { o.FormsMode = '2'; }},
      {"D9Z4", [](Options&) {}},  // scope 9 and mode Z are no values; the pause mark 4 neither
      {"Dy", [](Options&) {}},    // 'Y' is no print scope
      {"E0199xx15",
       [](Options& o) {
         o.Colours[0] = 1;
         o.Colours[3] = 15;
       }},
      {"E1", [](Options&) {}},
      {"F", [](Options&) {}},
      {"Fy5", [](Options& o) { o.RoundToDollars = 'Y'; }},
      {"S71", [](Options&) {}},
      {"S2", [](Options& o) { o.PrinterType = '2'; }},
      {"HAB", [](Options&) {}},
      {"I-5",
       [](Options& o) {
         o.LineOffsetText = "-5";
         o.LineOffset = -5;
       }},
      {"H 7 ",
       [](Options& o) {
         o.ColumnOffsetText = " 7";
         o.ColumnOffset = 7;
       }},
      {"JQ", [](Options&) {}},
      {"Jx", [](Options& o) { o.PreparerSelfEmployed = 'X'; }},
      {"VQabc  7300", [](Options& o) { o.ManualCodes[0][1] = 7; }},
      {"VM  1  2",
       [](Options& o) {
         o.CodesState = 'M';
         o.ManualCodes[0][0] = 1;
         o.ManualCodes[0][1] = 2;
       }},
      {"B\x01"
       "D:\\",
       [](Options&) {}},
      {"B", [](Options& o) { o.DataDirectory = ""; }},
      {"5abcdef 10.00", [](Options& o) { o.Fees[1] = 1000; }},
      {"5 10.00 20.0", [](Options& o) { o.Fees[0] = 1000; }},  // the cut last fee is not read
      {"6999.999", [](Options& o) { o.FurtherFees[0] = 99999; }},
      {"XC:\\PROGS", [](Options& o) { o.UserPrograms[0].Directory = "C:\\PROGS"; }},
      {"3AB C",
       [](Options& o) {
         o.LinkSettings[0] = "AB";
         o.LinkSettings[1] = " C";
       }},
      {"3AB\x02\x03", [](Options& o) { o.LinkSettings[0] = "AB"; }},
      {"GINIT" + std::string(60, 'x'), [](Options& o) { o.InitString = "INIT" + std::string(36, 'x'); }},
      {"W whatever", [](Options&) {}},
      {"", [](Options&) {}},
      {"# a note", [](Options&) {}},
  };
  for (const auto& c : cases) {
    Options want = defaults;
    c.expect(want);
    EXPECT_EQ(ReadOver(c.line), want) << c.line;
  }
}

TEST_F(OptionsFileTest, TheColourLineSetsTheAttributeRoles) {
  roles = ui::DefaultAttributeRoles('C');
  ReadOver("BD:\\");
  ExpectSameRoles(roles, ui::DefaultAttributeRoles('C'));
  ReadOver("E04141503121204011415");
  EXPECT_EQ(roles.BackColour, 0x40);
  EXPECT_EQ(roles.AttrText, 0x4E);
  EXPECT_EQ(roles.BarBack, 0x40);
  EXPECT_EQ(roles.AttrHot, 0x4E);
}

TEST(ApplyColours, BackgroundsKeyLabelsAndTheSelectionBar) {
  const struct {
    std::array<std::uint8_t, kColourCount> colours;
    std::uint8_t back, blank, keyLabel, barBack, select;
  } cases[] = {
      {{1, 7, 15, 7, 11, 11, 3, 0, 15, 15}, 0x10, 0x17, 0x71, 0x30, 0x0F},
      {{9, 7, 15, 7, 11, 11, 11, 0, 14, 15}, 0x10, 0x17, 0x71, 0x30, 0x0E},  // bright backgrounds
      {{0, 7, 15, 15, 7, 15, 0, 7, 15, 15}, 0x00, 0x07, 0x70, 0x00, 0x70},   // black bar
      {{4, 7, 15, 2, 7, 7, 1, 7, 12, 15}, 0x40, 0x47, 0x24, 0x10, 0x0C},
  };
  for (const auto& c : cases) {
    Options o;
    o.Colours = c.colours;
    ui::AttributeRoles r;
    ApplyColours(o, r);
    EXPECT_EQ(r.BackColour, c.back);
    EXPECT_EQ(r.AttrBlank, c.blank);
    EXPECT_EQ(r.AttrKeyLabel, c.keyLabel);
    EXPECT_EQ(r.BarBack, c.barBack);
    EXPECT_EQ(r.AttrSelect, c.select);
    EXPECT_EQ(r.AttrField, c.back + c.colours[kFieldColour]);
    EXPECT_EQ(r.AttrFrame, c.barBack + c.colours[kFrameColour]);
  }
}

TEST(TempFileMode, KeptOpenUnlessWorkFileAndReturnsShareASmallDrive) {
  const struct {
    const char* temp;
    const char* data;
    std::uint32_t capacity;
    int mode;
  } cases[] = {
      {"C:\\", "D:\\", kDiskette144, kKeepOpen},  // different drives, whatever their size
      {"A:\\", "a:\\DATA", kDiskette144, kOpenPerUse},
      {"C:\\TAX", "C:\\DATA", 2'000'000, kKeepOpen},
      {"C:\\TAX", "C:\\DATA", 1'999'999, kOpenPerUse},
      {"C:\\TAX", "C:\\DATA", 0, kOpenPerUse},  // a drive that cannot be asked
  };
  for (const auto& c : cases) {
    Options o;
    o.TempDirectory = c.temp;
    o.DataDirectory = c.data;
    std::vector<char> asked;
    const DriveCapacity capacity = [&](char drive) {
      asked.push_back(drive);
      return c.capacity;
    };
    EXPECT_EQ(ComputeTempFileMode(o, capacity), c.mode) << c.temp << " " << c.data;
    if (!asked.empty()) {
      EXPECT_EQ(asked.front(), DriveOfDirectory(c.temp));
    }
  }
  const DriveCapacity diskette = [](char) { return kDiskette144; };
  const DriveCapacity hard = [](char) { return kHardDisk; };
  EXPECT_EQ(DefaultTempFileMode("A:\\", diskette), kOpenPerUse);
  EXPECT_EQ(DefaultTempFileMode("C:\\TAX", hard), kKeepOpen);
}

TEST_F(OptionsFileTest, StartUpReadsTheFileOverTheDefaultsAndDecidesTheMode) {
  Options options;
  // No file: the defaults, and the mode by the program's drive (a host disk is large).
  EXPECT_EQ(StartUpOptions(fs, "C:\\TAX", 'C', options, roles), kKeepOpen);
  EXPECT_EQ(options, defaults);
  // The file names a work directory on an unknown drive beside returns on the same drive.
  PutFile("CQ:\\\r\nBQ:\\RETURNS\r\n");
  EXPECT_EQ(StartUpOptions(fs, "C:\\TAX", 'C', options, roles), kOpenPerUse);
  EXPECT_EQ(options.TempDirectory, "Q:\\");
  EXPECT_EQ(options.ListDirectory, "C:\\TAX");
}

}  // namespace
}  // namespace kelvra::core
