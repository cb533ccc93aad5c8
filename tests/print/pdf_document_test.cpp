// Printed pages written as a PDF and read back as a reader of the file sees them: valid for
// qpdf, the text where the cells put it, bold in Courier-Bold, the underlines and the dots of
// the images as ink on the rendered page, and the document information.
#include "print/pdf_document.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/platform/file_contents.h"
#include "tests/platform/temp_dir.h"
#include "tests/print/pdf_tools.h"

namespace kelvra::print {
namespace {

using testing::PageLines;

// Characters at 10 characters an inch from the cell of the line and column (0-based).
void Put(PrintedPage& page, int line, int column, const std::string& text, bool bold = false,
         bool underline = false) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    page.chars.push_back(PrintedChar{(column + static_cast<double>(i)) * kPrintedCellWidth,
                                     kBaselineDrop + line * kPrintedLineHeight, kPrintedCellWidth,
                                     static_cast<std::uint8_t>(text[i]), bold, underline});
  }
}

class PdfDocumentTest : public ::testing::Test {
 protected:
  std::string Write(const std::vector<PrintedPage>& pages, const PdfDocumentInfo& info = {}) {
    const std::optional<std::vector<std::uint8_t>> pdf = PdfOfPages(pages, info);
    EXPECT_TRUE(pdf.has_value());
    const std::string path = tmp.Sub("out.pdf");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(pdf ? pdf->data() : nullptr),
               static_cast<std::streamsize>(pdf ? pdf->size() : 0));
    return path;
  }

  // The grey of the rendered page at a place given in decipoints of the printable area: 0
  // black, 255 white. Four pixels to the point.
  int GreyAt(const std::string& pdf, double x, double fromTop) {
    testing::ToolOutput("pdftoppm -r 288 -gray -singlefile " + testing::Quoted(pdf) + " " +
                        testing::Quoted(tmp.Sub("page")));
    const std::string pgm = kelvra::testing::ReadAll(tmp.Sub("page.pgm"));
    // "P5\n2448 3168\n255\n" and the pixels.
    const std::size_t start = pgm.find("255\n");
    const auto column = static_cast<std::size_t>((kLeftMargin + x) / 10 * 4);
    const auto row = static_cast<std::size_t>(fromTop / 10 * 4);
    const std::size_t at = start + 4 + row * 2448 + column;
    return start == std::string::npos || at >= pgm.size() ? -1 : static_cast<unsigned char>(pgm[at]);
  }

  platform::testing::TempDir tmp;
};

TEST_F(PdfDocumentTest, TextStandsInItsCellsInCourierAndBold) {
  std::vector<PrintedPage> pages(2);
  Put(pages[0], 0, 0, "Form 1040  U.S. Individual Income Tax Return");
  Put(pages[0], 3, 1, "JOHN Q", true);
  Put(pages[0], 3, 32, "SMITH");
  Put(pages[0], 65, 70, "bottom");
  Put(pages[1], 1, 60, "31,250.00");
  const std::string pdf = Write(pages);
  EXPECT_TRUE(testing::PdfIsValid(pdf));
  EXPECT_EQ(testing::PdfInfo(pdf, "Pages"), "2");
  EXPECT_EQ(testing::PdfInfo(pdf, "Page size"), "612 x 792 pts (letter)");
  PageLines first(66);
  first[0] = "Form 1040  U.S. Individual Income Tax Return";
  first[3] = " JOHN Q                         SMITH";
  first[65] = std::string(70, ' ') + "bottom";
  EXPECT_EQ(testing::PdfTextPages(pdf), (std::vector<PageLines>{first, {"", std::string(60, ' ') + "31,250.00"}}));
  const std::string fonts = testing::ToolOutput("pdffonts " + testing::Quoted(pdf));
  EXPECT_NE(fonts.find("Courier-Bold"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("Courier "), std::string::npos) << fonts;
}

TEST_F(PdfDocumentTest, UnderlinesAndImageDotsAreInk) {
  std::vector<PrintedPage> pages(1);
  Put(pages[0], 10, 10, "     ", false, true);  // underlined blanks: a rule with no text
  pages[0].dots.push_back(PrintedDots{100, 3000, 2000, 40});
  const std::string pdf = Write(pages);
  const double underline = kBaselineDrop + 10 * kPrintedLineHeight + 20;  // two points below
  EXPECT_LT(GreyAt(pdf, 12 * kPrintedCellWidth, underline), 128);
  EXPECT_GT(GreyAt(pdf, 12 * kPrintedCellWidth, underline - 60), 200);
  EXPECT_LT(GreyAt(pdf, 1000, 3020), 128);
  EXPECT_GT(GreyAt(pdf, 1000, 3100), 200);
  EXPECT_GT(GreyAt(pdf, 2300, 3020), 200);
  EXPECT_TRUE(testing::ToolOutput("pdftotext " + testing::Quoted(pdf) + " -").find_first_not_of(" \n\f") ==
              std::string::npos);
}

// A cell as wide as the sheet (a spacing set by a printer code) or next to nothing asks for a
// font size no PDF takes: the PDF is made all the same, with the text in it.
TEST_F(PdfDocumentTest, CellsBeyondThePdfsFontSizesStillMakeThePdf) {
  for (const double width : {kSheetWidth, 1e-9}) {
    PrintedPage page;
    page.chars.push_back(PrintedChar{0, kBaselineDrop, width, 'W'});
    page.chars.push_back(PrintedChar{width, kBaselineDrop, width, 'X'});
    Put(page, 2, 0, "SMITH");
    const std::string pdf = Write({page});
    EXPECT_NE(testing::ToolOutput("pdftotext -layout " + testing::Quoted(pdf) + " -").find("SMITH"),
              std::string::npos)
        << width;
  }
}

TEST_F(PdfDocumentTest, TheDocumentInformationAndAtLeastOnePage) {
  PdfDocumentInfo info;
  info.title = "SMITH";
  info.subject = "JOS\x90 & MARY SMITH";  // code page 437: JOSÉ
  info.keywords = "Tax year 1993";
  info.created = platform::LocalTime{1994, 4, 15, 10, 30, 0};
  const std::string pdf = Write({}, info);
  EXPECT_TRUE(testing::PdfIsValid(pdf));
  EXPECT_EQ(testing::PdfInfo(pdf, "Pages"), "1");
  EXPECT_EQ(testing::PdfInfo(pdf, "Title"), "SMITH");
  EXPECT_EQ(testing::PdfInfo(pdf, "Subject"), "JOS\xc3\x89 & MARY SMITH");
  EXPECT_EQ(testing::PdfInfo(pdf, "Keywords"), "Tax year 1993");
  EXPECT_NE(testing::PdfInfo(pdf, "CreationDate").find("1994"), std::string::npos);
}

TEST(PdfCharOf, CodePage437InTheLatinEncodingOfThePdf) {
  struct Case {
    std::uint8_t cp437;
    char pdf;
  };
  const Case cases[] = {{'A', 'A'}, {'~', '~'},  {0x82, '\xE9'} /* é */, {0xAB, '\xBD'} /* ½ */,
                        {0x9F, '\x83'} /* ƒ */,  {0xC4, '-'},  {0xBA, '|'},  {0xC9, '+'},
                        {0xDB, '#'},  {0xE0, '?'} /* α */, {0x01, '?'}};
  for (const Case& c : cases) EXPECT_EQ(PdfCharOf(c.cp437), c.pdf) << static_cast<int>(c.cp437);
}

}  // namespace
}  // namespace kelvra::print
