// A return printed through the whole print run into a PDF where its list file would go: the
// Draft PDF shows the list file's text cell for cell, a Laser PDF the overlays' text beside
// the values, and the document information names the return, its taxpayers and the year.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "forms/f1040_fields.h"
#include "forms/scha_fields.h"
#include "forms/w2_fields.h"
#include "print/driver_tables.h"
#include "print/pdf_destination.h"
#include "print/print_run.h"
#include "print/printed_stream.h"
#include "tests/print/list_file_print_fixture.h"
#include "tests/print/pdf_tools.h"

namespace kelvra::print {
namespace {

namespace f1040 = forms::f1040;
namespace scha = forms::scha;
namespace w2 = forms::w2;

// Form 1040 of a married couple with two W-2s and Schedule A.
class ReturnPdfTest : public testing::ListFilePrintTest {
 protected:
  void SetUp() override {
    PrintIntoListFile({"F1040.P93", "SCHA.P93", "W2.P93", "EPSON9.DRV", "HP.DRV", "F1040P1.HP", "F1040P2.HP",
                       "SCHA1.HP"});
    EnterText(0, f1040::FIRST_NAME, "JOHN Q");
    EnterText(0, f1040::LAST_NAME, "SMITH");
    EnterText(0, f1040::SPOUSE_FIRST_NAME, "MARY");
    EnterText(0, f1040::SSN, "123-45-6789");
    Enter(0, f1040::FILING_STATUS, '2');
    for (const auto& [owner, wages] : {std::pair{'1', 4'800'000}, std::pair{'2', 3'100'000}}) {
      const int w = Add(43, f1040::L7_WAGES);
      Enter(w, w2::OWNER, owner);
      Enter(w, w2::BOX1, wages);
    }
    const int a = Add(3, f1040::L34);
    Enter(a, scha::L5, 310'000);
    Enter(a, scha::L6, 240'000);
    Enter(a, scha::L9A, 780'000);
    RecalcAll();
  }

  // The run into the destination; the host path of the PDF it names.
  std::string PrintPdf(const std::string& destination) {
    sys.options.ListDirectory = destination;
    EXPECT_EQ(PrintCurrentReturn(sys, {}, screen), 0);
    return tmp.Sub("c/LISTS/SMITH.PDF");
  }

  // The list file's pages, without the reset and page set-up codes a laser printer gets at
  // the start of each page: they take no cell.
  std::vector<testing::PageLines> DraftListFile() {
    EXPECT_EQ(PrintCurrentReturn(sys, {}, screen), 0);
    std::string printed = ListFile("SMITH.LDT");
    DriverTables hp;
    hp.ParseText(kelvra::testing::ReadAll(std::string(KELVRA_DATA_DIR) + "/HP.DRV"));
    std::string pageStart;
    for (const int code : {0, 10}) {
      for (const std::uint8_t b : hp.Code(code)) pageStart.push_back(static_cast<char>(b));
    }
    for (std::size_t at; (at = printed.find(pageStart)) != std::string::npos;) printed.erase(at, pageStart.size());
    return testing::ListFilePages(printed);
  }
};

TEST_F(ReturnPdfTest, ADraftPdfShowsTheListFileCellForCell) {
  for (const char type : {'1', '5'}) {
    sys.options.PrinterType = type;
    sys.options.ListDirectory = "C:\\LISTS";
    const std::vector<testing::PageLines> list = DraftListFile();
    ASSERT_GE(list.size(), 5U);  // two pages of Form 1040, Schedule A, two W-2s
    const std::string pdf = PrintPdf("C:\\LISTS\\*.PDF");
    ASSERT_TRUE(testing::PdfIsValid(pdf)) << type;
    EXPECT_EQ(testing::PdfTextPages(pdf), list) << "printer type " << type;
    std::filesystem::remove(pdf);
  }
  // The PDF took the list file's place: nothing else was written.
  std::filesystem::remove(tmp.Sub("c/LISTS/SMITH.LDT"));
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Sub("c/LISTS")));
}

// The Graphic Form 1040 is the Draft form sent as it comes, its text double-struck on an
// Epson: the same cells, the form's text in bold and the values not.
TEST_F(ReturnPdfTest, AGraphicPdfShowsTheDraftFormWithItsTextInBold) {
  const std::vector<testing::PageLines> draft = DraftListFile();
  sys.options.FormsMode = '4';
  Put('C', "GXF1040.P93", kelvra::testing::ReadAll(std::string(KELVRA_DATA_DIR) + "/GXF1040.P93"));
  EXPECT_EQ(PrintCurrentReturn(sys, {}, screen), 0);
  const std::string graphic = ListFile("SMITH.LDT");
  DriverTables epson;
  epson.ParseText(kelvra::testing::ReadAll(std::string(KELVRA_DATA_DIR) + "/EPSON9.DRV"));
  const std::vector<PrintedPage> pages = PrintedPagesOf(
      {reinterpret_cast<const std::uint8_t*>(graphic.data()), graphic.size()}, epson, '1');
  ASSERT_FALSE(pages.empty());
  std::map<char, bool> boldOf;  // of the first line's first character, and of the name's
  for (const PrintedChar& c : pages[0].chars) {
    if (c.baseline == kBaselineDrop && c.x == 0) boldOf['F'] = c.bold;
    if (c.baseline == kBaselineDrop + 4 * kPrintedLineHeight && c.code == 'J') boldOf['J'] = c.bold;
  }
  EXPECT_EQ(boldOf, (std::map<char, bool>{{'F', true}, {'J', false}}));

  const std::string pdf = PrintPdf("C:\\LISTS\\*.PDF");
  EXPECT_EQ(testing::PdfTextPages(pdf), draft);
  const std::string fonts = testing::ToolOutput("pdffonts " + testing::Quoted(pdf));
  EXPECT_NE(fonts.find("Courier-Bold"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("Courier "), std::string::npos) << fonts;

  // On a LaserJet a line end moves down one line of the same 66-line page (a sixth of an
  // inch, not a twelfth, which printed every line over the one before): the same cells.
  std::filesystem::remove(pdf);
  sys.options.PrinterType = '5';
  EXPECT_EQ(testing::PdfTextPages(PrintPdf("C:\\LISTS\\*.PDF")), draft);
}

TEST_F(ReturnPdfTest, ALaserPdfShowsTheOverlaysTextBesideTheValues) {
  sys.options.FormsMode = '3';
  sys.options.SubstituteMode = '3';
  sys.options.PrinterType = '5';
  const std::vector<testing::PageLines> pages = testing::PdfTextPages(PrintPdf("C:\\LISTS\\*.PDF"));
  ASSERT_FALSE(pages.empty());
  const auto lineWith = [](const testing::PageLines& page, const std::string& text) {
    for (const std::string& line : page) {
      if (line.find(text) != std::string::npos) return line;
    }
    return std::string();
  };
  EXPECT_EQ(lineWith(pages[0], "Form 1040").rfind("Form 1040  U.S. Individual Income Tax Return", 0), 0U);
  const std::string wages = lineWith(pages[0], "7 Wages, salaries");
  EXPECT_NE(wages.find("79,000.00"), std::string::npos) << wages;
  EXPECT_NE(lineWith(pages[0], "JOHN Q").find("SMITH"), std::string::npos);
}

TEST_F(ReturnPdfTest, TheDocumentInformationNamesTheReturnItsTaxpayersAndTheYear) {
  clock.Set({1994, 4, 15, 10, 30, 0});
  const std::string pdf = PrintPdf("C:\\LISTS\\*.PDF");
  EXPECT_EQ(testing::PdfInfo(pdf, "Title"), "SMITH");
  EXPECT_EQ(testing::PdfInfo(pdf, "Subject"), "JOHN Q & MARY SMITH");
  EXPECT_EQ(testing::PdfInfo(pdf, "Keywords"), "Tax year 1993");
  EXPECT_NE(testing::PdfInfo(pdf, "CreationDate").find("Apr 15 10:30:00 1994"), std::string::npos);
}

TEST_F(ReturnPdfTest, APdfThatCannotBeWrittenIsReportedAndLeavesNothing) {
  PrintPdf("C:\\NO\\SUCH\\DIR\\*.PDF");
  EXPECT_NE(adapter.Memory().RowText(24).find("Can't create tax file"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Sub("c/LISTS")));
}

TEST(PdfDestination, AListDestinationEndingInPdfNamesThePdf) {
  struct Case {
    const char* destination;
    bool pdf;
    const char* path;  // for the return SMITH
  };
  const Case cases[] = {
      {"C:\\CLIENTS\\*.PDF", true, "C:\\CLIENTS\\SMITH.PDF"},
      {"c:\\clients\\*.pdf   ", true, "c:\\clients\\SMITH.pdf"},
      {"C:\\OUT\\JOINT.PDF", true, "C:\\OUT\\JOINT.PDF"},
      {"C:*.PDF", true, "C:SMITH.PDF"},
      {"C:\\A*B\\X.PDF", true, "C:\\A*B\\X.PDF"},  // a star in a directory stays
      {"C:\\LISTS", false, ""},
      {"C:\\PDF", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamesPdf(c.destination), c.pdf) << c.destination;
    if (c.pdf) {
      EXPECT_EQ(PdfPathFor(c.destination, "SMITH   "), c.path) << c.destination;
    }
  }
}

}  // namespace
}  // namespace kelvra::print
