#include "print/pdf_document.h"

#include <hpdf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/cp437.h"

namespace kelvra::print {
namespace {

constexpr double kPointsPerDecipoint = 0.1;
// Courier's characters are 0.6 of the font size wide.
constexpr double kCourierWidth = 0.6;
// The font sizes a PDF page takes (at most HPDF_MAX_FONTSIZE points, and more than 0).
constexpr double kMaxFontSize = HPDF_MAX_FONTSIZE;
constexpr double kMinFontSize = 0.01;
// An underline: its top below the baseline and its thickness, in points.
constexpr HPDF_REAL kUnderlineDrop = 1.6F;
constexpr HPDF_REAL kUnderlineThickness = 0.6F;

struct Library {
  bool failed = false;
};

void OnError(HPDF_STATUS, HPDF_STATUS, void* user) { static_cast<Library*>(user)->failed = true; }

struct DocFree {
  void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};
using Doc = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocFree>;

// PDF coordinates: points from the bottom left corner of the sheet.
HPDF_REAL PageX(double x) { return static_cast<HPDF_REAL>((kLeftMargin + x) * kPointsPerDecipoint); }
HPDF_REAL PageY(double fromTop) {
  return static_cast<HPDF_REAL>((kSheetHeight - fromTop) * kPointsPerDecipoint);
}

std::string PdfText(std::string_view cp437) {
  std::string out;
  for (const char c : cp437) out.push_back(PdfCharOf(static_cast<std::uint8_t>(c)));
  return out;
}

// A run of characters of one style on one baseline, in whole cells from its start.
struct TextRun {
  double x = 0, baseline = 0, cell = 0;
  bool bold = false;
  std::string text;
};

bool Near(double a, double b) { return std::abs(a - b) < 0.01; }

// The page's characters as runs: along each baseline from the left, a character of the same
// style as the run before it, a whole number of cells after its end, joins it (the cells
// between as blanks); a character struck over the same character again is drawn once.
std::vector<TextRun> RunsOf(const PrintedPage& page) {
  std::vector<PrintedChar> chars = page.chars;
  std::stable_sort(chars.begin(), chars.end(), [](const PrintedChar& a, const PrintedChar& b) {
    return !Near(a.baseline, b.baseline) ? a.baseline < b.baseline : a.x < b.x - 0.01;
  });
  std::vector<TextRun> runs;
  const PrintedChar* previous = nullptr;
  for (const PrintedChar& c : chars) {
    if (previous != nullptr && Near(previous->baseline, c.baseline) && Near(previous->x, c.x) &&
        previous->code == c.code) {
      continue;
    }
    previous = &c;
    if (!runs.empty()) {
      TextRun& run = runs.back();
      const double end = run.x + static_cast<double>(run.text.size()) * run.cell;
      const double gap = (c.x - end) / run.cell;
      if (Near(run.baseline, c.baseline) && run.bold == c.bold && Near(run.cell, c.width) && gap > -0.01 &&
          Near(gap, std::round(gap))) {
        run.text.append(static_cast<std::size_t>(std::lround(gap)), ' ');
        run.text.push_back(static_cast<char>(c.code));
        continue;
      }
    }
    runs.push_back(TextRun{c.x, c.baseline, c.width, c.bold, std::string(1, static_cast<char>(c.code))});
  }
  return runs;
}

void DrawPage(HPDF_Page sheet, const PrintedPage& page, HPDF_Font regular, HPDF_Font bold) {
  HPDF_Page_SetRGBFill(sheet, 0, 0, 0);
  for (const PrintedDots& d : page.dots) {
    HPDF_Page_Rectangle(sheet, PageX(d.x), PageY(d.top + d.height),
                        static_cast<HPDF_REAL>(d.width * kPointsPerDecipoint),
                        static_cast<HPDF_REAL>(d.height * kPointsPerDecipoint));
  }
  for (const PrintedChar& c : page.chars) {
    if (!c.underline) continue;
    HPDF_Page_Rectangle(sheet, PageX(c.x),
                        static_cast<HPDF_REAL>(PageY(c.baseline) - (kUnderlineDrop + kUnderlineThickness)),
                        static_cast<HPDF_REAL>(c.width * kPointsPerDecipoint),
                        kUnderlineThickness);
  }
  if (!page.dots.empty() || std::any_of(page.chars.begin(), page.chars.end(),
                                        [](const PrintedChar& c) { return c.underline; })) {
    HPDF_Page_Fill(sheet);
  }
  const std::vector<TextRun> runs = RunsOf(page);
  if (runs.empty()) return;
  HPDF_Page_BeginText(sheet);
  for (const TextRun& run : runs) {
    const double wanted = run.cell * kPointsPerDecipoint / kCourierWidth;
    const double size = std::clamp(wanted, kMinFontSize, kMaxFontSize);
    HPDF_Page_SetFontAndSize(sheet, run.bold ? bold : regular, static_cast<HPDF_REAL>(size));
    if (size == wanted) {
      HPDF_Page_TextOut(sheet, PageX(run.x), PageY(run.baseline), PdfText(run.text).c_str());
      continue;
    }
    // Cells wider or narrower than any font size a PDF allows (a spacing a printer code set
    // by hand gives): each character is put in its own cell, in the size nearest to it.
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      if (run.text[i] == ' ') continue;
      HPDF_Page_TextOut(sheet, PageX(run.x + static_cast<double>(i) * run.cell), PageY(run.baseline),
                        PdfText(run.text.substr(i, 1)).c_str());
    }
  }
  HPDF_Page_EndText(sheet);
}

}  // namespace

char PdfCharOf(std::uint8_t cp437) {
  if (cp437 >= ' ' && cp437 < 127) return static_cast<char>(cp437);
  const char32_t u = platform::Cp437ToUnicode(cp437);
  if (u >= 0xA1 && u <= 0xFF) return static_cast<char>(static_cast<unsigned char>(u));
  if (u == U'ƒ') return '\x83';
  if (u == U'─' || u == U'═') return '-';
  if (u == U'│' || u == U'║') return '|';
  if (u >= 0x2500 && u <= 0x257F) return '+';  // the corners and crossings of boxes
  if (u >= 0x2580 && u <= 0x259F) return '#';  // blocks and shades
  return '?';
}

std::optional<std::vector<std::uint8_t>> PdfOfPages(const std::vector<PrintedPage>& pages,
                                                    const PdfDocumentInfo& info) {
  Library library;
  const Doc doc(HPDF_New(OnError, &library));
  if (!doc) return std::nullopt;
  HPDF_Doc pdf = doc.get();
  HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
  HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, "Kelvra");
  HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, PdfText(info.title).c_str());
  HPDF_SetInfoAttr(pdf, HPDF_INFO_SUBJECT, PdfText(info.subject).c_str());
  HPDF_SetInfoAttr(pdf, HPDF_INFO_KEYWORDS, PdfText(info.keywords).c_str());
  if (info.created) {
    HPDF_Date date{};
    date.year = info.created->year;
    date.month = info.created->month;
    date.day = info.created->day;
    date.hour = info.created->hour;
    date.minutes = info.created->minute;
    date.seconds = info.created->second;
    date.ind = ' ';
    HPDF_SetInfoDateAttr(pdf, HPDF_INFO_CREATION_DATE, date);
  }
  HPDF_Font regular = HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding");
  HPDF_Font bold = HPDF_GetFont(pdf, "Courier-Bold", "WinAnsiEncoding");
  const std::vector<PrintedPage> blank(1);
  for (const PrintedPage& page : pages.empty() ? blank : pages) {
    HPDF_Page sheet = HPDF_AddPage(pdf);
    HPDF_Page_SetSize(sheet, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_PORTRAIT);
    DrawPage(sheet, page, regular, bold);
    if (library.failed) return std::nullopt;
  }
  if (library.failed || HPDF_SaveToStream(pdf) != HPDF_OK) return std::nullopt;
  std::vector<std::uint8_t> bytes(HPDF_GetStreamSize(pdf));
  HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
  // Reading to the stream's end answers that the end was reached.
  const HPDF_STATUS read = HPDF_ReadFromStream(pdf, bytes.data(), &size);
  if (read != HPDF_OK && read != HPDF_STREAM_EOF) return std::nullopt;
  bytes.resize(size);
  return bytes;
}

}  // namespace kelvra::print
