// Printed pages as a PDF document: one US Letter page for each printed page, the characters
// in Courier (bold where the printer struck them heavier) at their places, so the text can
// be selected and searched, with their underlines, and the dots of the bit images as filled
// rectangles.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "print/printed_page.h"

namespace kelvra::print {

// The document information: texts in code page 437, as the return holds them.
struct PdfDocumentInfo {
  std::string title;     // the return's name
  std::string subject;   // the taxpayer's name line
  std::string keywords;  // the tax year
  std::optional<platform::LocalTime> created;
};

// The bytes of the document; nothing when the PDF library fails (it is out of memory). No
// pages give one blank page: a PDF has at least one.
std::optional<std::vector<std::uint8_t>> PdfOfPages(const std::vector<PrintedPage>& pages,
                                                    const PdfDocumentInfo& info);

// The character of the PDF's Latin text encoding (Windows-1252) for a code page 437 byte:
// accented letters as themselves, line drawing as the ASCII that looks like it, '?' for the
// rest.
char PdfCharOf(std::uint8_t cp437);

}  // namespace kelvra::print
