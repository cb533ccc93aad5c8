// The printer's bytes read back into pages: the codes of each dot-matrix driver of the
// program disk by their meaning, and the PCL of the HP printers, with the laser overlays'
// cursor moves and the raster images.
#include "print/printed_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "platform/environment.h"
#include "platform/printer_ports.h"
#include "print/driver_channel.h"
#include "print/printer_driver.h"
#include "print/printer_output.h"
#include "tests/platform/file_contents.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::print {
namespace {

using Lines = std::vector<std::string>;

DriverTables Driver(const std::string& file) {
  DriverTables tables;
  tables.ParseText(kelvra::testing::ReadAll(std::string(KELVRA_DATA_DIR) + "/" + file));
  return tables;
}

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The characters of the page that are not blanks.
std::vector<PrintedChar> Marks(const PrintedPage& page) {
  std::vector<PrintedChar> marks;
  for (const PrintedChar& c : page.chars) {
    if (c.code != ' ') marks.push_back(c);
  }
  return marks;
}

class DotMatrixCodes : public ::testing::TestWithParam<const char*> {
 protected:
  std::string Code(char letter) const {
    const std::vector<std::uint8_t> bytes = driver.Code(letter - 'A');
    return std::string(bytes.begin(), bytes.end());
  }
  DriverTables driver = Driver(GetParam());
};

// Each driver's codes, which differ from printer to printer (an IBM reset holds the bytes of
// its 10-pitch and emphasis-off codes), set the style of what follows.
TEST_P(DotMatrixCodes, SetTheStyleOfWhatFollows) {
  const std::string stream = Code('A') + Code('K') + "a" + Code('I') + "b" + Code('J') + Code('C') + "c d" +
                             Code('D') + Code('E') + "e" + Code('F') + Code('L') + "f" + Code('M') + Code('A') +
                             "g\r\n";
  const std::vector<PrintedPage> pages = DotMatrixPages(Bytes(stream), driver);
  ASSERT_EQ(pages.size(), 1U);
  const std::vector<PrintedChar> marks = Marks(pages[0]);
  ASSERT_EQ(marks.size(), 7U) << CellLines(pages[0]).front();
  const std::string letters = "abcdefg";
  const bool bold[] = {false, true, false, false, false, true, false};
  const bool underline[] = {false, false, true, true, false, false, false};
  const double width[] = {72, 72, 72, 72, 60, 72, 72};
  for (std::size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(marks[i].code, letters[i]) << i;
    EXPECT_EQ(marks[i].bold, bold[i]) << letters[i];
    EXPECT_EQ(marks[i].underline, underline[i]) << letters[i];
    EXPECT_DOUBLE_EQ(marks[i].width, width[i]) << letters[i];
    EXPECT_DOUBLE_EQ(marks[i].baseline, kBaselineDrop);
  }
  // The underlined blank between c and d is underlined on paper too.
  EXPECT_EQ(pages[0].chars.size(), 8U);
  EXPECT_DOUBLE_EQ(marks[4].x, 5 * 72.0);
  EXPECT_DOUBLE_EQ(marks[5].x, 5 * 72.0 + 60);
}

INSTANTIATE_TEST_SUITE_P(Drivers, DotMatrixCodes,
                         ::testing::Values("EPSON9.DRV", "EPSON24.DRV", "IBM9.DRV", "IBM24.DRV"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           std::string name = p.param;
                           return name.substr(0, name.find('.'));
                         });

TEST(DotMatrixPages, LinesAndPagesAsContinuousPaperTakesThem) {
  const DriverTables epson = Driver("EPSON9.DRV");
  struct Case {
    const char* what;
    std::string stream;
    std::vector<Lines> pages;
  };
  std::string full;  // 66 lines fill a sheet
  Lines sheet;
  for (int n = 1; n <= 66; ++n) {
    full += std::to_string(n) + "\r\n";
    sheet.push_back(std::to_string(n));
  }
  const Case cases[] = {
      {"a carriage return strikes over the line", "ab\r_\r\n  c\f", {{"_b", "  c"}}},
      {"a form feed after a full sheet starts one sheet, not two", full + "\fnext\f",
       {sheet, {"next"}}},
      {"a 67th line runs onto the next sheet", full + "67\r\n", {sheet, {"67"}}},
      {"no page after the last form feed; an empty page between two stays", "one\f\ftwo\f",
       {{"one"}, {}, {"two"}}},
      {"an escape the driver does not name is passed over with its letter", "\x1bZx\x1b", {{"x"}}},
      {"tabs stop every eight cells, a backspace goes back one", "a\tb\b_", {{"a       _"}}},
  };
  for (const Case& c : cases) {
    const std::vector<PrintedPage> pages = DotMatrixPages(Bytes(c.stream), epson);
    ASSERT_EQ(pages.size(), c.pages.size()) << c.what;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(CellLines(pages[p]), c.pages[p]) << c.what << ", page " << p + 1;
    }
  }
}

// Code N, two bytes of length and the columns: each set bit a dot, 60 columns an inch and
// 1/72 inch between the dots from the top of the line; the head moves past the image.
TEST(DotMatrixPages, ABitImageLeavesItsDotsAndMovesTheHead) {
  const DriverTables epson = Driver("EPSON9.DRV");
  const std::vector<std::uint8_t> n = epson.Code('N' - 'A');
  std::string stream = "\r\n" + std::string(n.begin(), n.end());
  stream += std::string("\x03\x00\x80\x80\x01", 5) + "x";
  const std::vector<PrintedPage> pages = DotMatrixPages(Bytes(stream), epson);
  ASSERT_EQ(pages.size(), 1U);
  const double lineTop = kPrintedLineHeight;
  ASSERT_EQ(pages[0].dots.size(), 2U);
  EXPECT_DOUBLE_EQ(pages[0].dots[0].x, 0);
  EXPECT_DOUBLE_EQ(pages[0].dots[0].top, lineTop);
  EXPECT_DOUBLE_EQ(pages[0].dots[0].width, 24);
  EXPECT_DOUBLE_EQ(pages[0].dots[1].x, 24);
  EXPECT_DOUBLE_EQ(pages[0].dots[1].top, lineTop + 70);
  EXPECT_DOUBLE_EQ(pages[0].dots[1].height, 10);
  ASSERT_EQ(pages[0].chars.size(), 1U);
  EXPECT_DOUBLE_EQ(pages[0].chars[0].x, 36);
}

// A laser overlay saves the cursor, writes its texts by row and column and puts the cursor
// back; the values then print line by line into the same cells.
TEST(PclPages, OverlayTextsLandInTheCellsOfTheLinesAfterThem) {
  const std::string overlay = "\x1b&f0S\x1b&a2R\x1b&a5CWages\x1b&a0R\x1b&a0CForm\x1b&f1S";
  const std::vector<PrintedPage> pages = PclPages(Bytes(overlay + "\r\n\r\n" + std::string(10, ' ') + "123\f"));
  ASSERT_EQ(pages.size(), 1U);
  EXPECT_EQ(CellLines(pages[0]), (Lines{"Form", "", "     Wages123"}));
}

TEST(PclPages, TheHpDriversCodesAndAResetAtAPageStart) {
  const DriverTables hp = Driver("HP.DRV");
  const auto code = [&hp](char letter) {
    const std::vector<std::uint8_t> bytes = hp.Code(letter - 'A');
    return std::string(bytes.begin(), bytes.end());
  };
  // Each page starts with the reset and the page set-up, as a Draft page does on a LaserJet.
  const std::string page = code('A') + code('K');
  const std::string stream = page + "a" + code('I') + "b" + code('J') + code('C') + "c" + code('D') + code('G') +
                             "d" + code('F') + "\r\n" + code('L') + "e" + code('M') + "\x1b&a+60Vf\f" + page +
                             "g" + page + "h";
  const std::vector<PrintedPage> pages = PclPages(Bytes(stream));
  // The reset before h prints the page g is on.
  ASSERT_EQ(pages.size(), 3U);
  const std::vector<PrintedChar> first = Marks(pages[0]);
  ASSERT_EQ(first.size(), 6U);
  EXPECT_FALSE(first[0].bold);
  EXPECT_TRUE(first[1].bold);
  EXPECT_TRUE(first[2].underline);
  EXPECT_NEAR(first[3].width, 720 / 16.67, 0.01);
  EXPECT_DOUBLE_EQ(first[3].x, 3 * 72.0);
  EXPECT_DOUBLE_EQ(first[0].baseline, kBaselineDrop);  // no top margin after the set-up
  EXPECT_TRUE(first[4].bold);
  EXPECT_DOUBLE_EQ(first[4].baseline, kBaselineDrop + kPrintedLineHeight);
  EXPECT_DOUBLE_EQ(first[5].baseline, kBaselineDrop + kPrintedLineHeight + 60);  // a relative move
  EXPECT_EQ(CellLines(pages[1]), (Lines{"g"}));
  EXPECT_EQ(CellLines(pages[2]), (Lines{"h"}));
}

// A raster image: rows of 75 dots an inch downward from the cursor, the left dot the high bit;
// the text goes on from where the image began.
TEST(PclPages, RasterRowsAreDrawnBelowTheCursor) {
  const std::string rows = std::string("\x1b&a300V\x1b*t75R\x1b*r1A\x1b*b2W\xff\x00", 25) +
                           std::string("\x1b*r1A\x1b*b2W\x00\x0f", 12) + "\x1b*rBX";
  const std::vector<PrintedPage> pages = PclPages(Bytes(rows));
  ASSERT_EQ(pages.size(), 1U);
  ASSERT_EQ(pages[0].dots.size(), 2U);
  const double dot = 720.0 / 75;
  EXPECT_DOUBLE_EQ(pages[0].dots[0].top, 300);
  EXPECT_DOUBLE_EQ(pages[0].dots[0].width, 8 * dot);
  EXPECT_DOUBLE_EQ(pages[0].dots[1].x, 12 * dot);
  EXPECT_DOUBLE_EQ(pages[0].dots[1].top, 300 + dot);
  EXPECT_DOUBLE_EQ(pages[0].dots[1].width, 4 * dot);
  ASSERT_EQ(pages[0].chars.size(), 1U);
  EXPECT_DOUBLE_EQ(pages[0].chars[0].baseline, 300);
  EXPECT_DOUBLE_EQ(pages[0].chars[0].x, 0);
}

// What the driver channel sends for an image comes back as the image: the rule across the
// 80-column line is eight inches of dots on either kind of printer.
// Moves far past the sheet, spacings of many sheets and data counts past the end keep the
// cursor on its sheet: a stray command cannot run the paper on for pages.
TEST(PclPages, MovesAndCountsStayOnTheSheet) {
  const char* cases[] = {"\x1b&a999999999Rx\r\ny", "\x1b&l0.00001Dx\ny", "\x1b&a-99999999Vx\ny",
                         "\x1b*b99999999999Wxy", "\x1b(s0.0001Hxy\r\n"};
  for (const char* stream : cases) {
    const std::vector<PrintedPage> pages = PclPages(Bytes(stream));
    EXPECT_LE(pages.size(), 2U) << stream;
    for (const PrintedPage& page : pages) {
      for (const PrintedChar& c : page.chars) {
        EXPECT_LT(c.x, kSheetWidth) << stream;
        EXPECT_LE(c.baseline, kSheetHeight) << stream;
        EXPECT_GE(c.baseline, 0) << stream;
      }
    }
  }
}

TEST(PrintedPagesOf, TheDriverChannelsImagesComeBackAsTheirDots) {
  platform::testing::TempDir tmp;
  platform::DosFileSystem files{platform::DriveMap()};
  platform::PrinterPorts ports(tmp.path(), platform::EnvironmentFrom({}));
  for (const char type : {'1', '3', '5'}) {
    PrintSettings options;
    options.PrinterType = type;
    options.PrintToList = 'Y';
    const DriverTables driver = Driver(std::string(DriverFileName(type)));
    PrinterOutput output(files, ports, options);
    std::vector<std::uint8_t> sent;
    output.CaptureInto(&sent);
    DriverChannel channel(driver, output, options);
    const int position = 300;
    channel.FollowVerticalPosition(&position);
    channel.SendCode('N');
    channel.SendImage(ImageSlotOf('V'));
    const std::vector<PrintedPage> pages = PrintedPagesOf(sent, driver, type);
    ASSERT_EQ(pages.size(), 1U) << type;
    ASSERT_EQ(pages[0].dots.size(), 1U) << type;
    EXPECT_NEAR(pages[0].dots[0].width, 8 * kDecipointsPerInch, 0.01) << type;
    EXPECT_DOUBLE_EQ(pages[0].dots[0].x, 0) << type;
  }
}

TEST(PrintedPagesOf, TheHpPrintersReadPclAndTheOthersTheirDriver) {
  const std::string stream = "\x1b&a3Cx";
  EXPECT_EQ(CellLines(PrintedPagesOf(Bytes(stream), Driver("HP.DRV"), '6').at(0)), (Lines{"   x"}));
  EXPECT_EQ(CellLines(PrintedPagesOf(Bytes(stream), Driver("EPSON9.DRV"), '1').at(0)), (Lines{"a3Cx"}));
}

}  // namespace
}  // namespace kelvra::print
