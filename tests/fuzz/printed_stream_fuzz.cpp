// Arbitrary bytes as a printer's print stream (the first byte picks the printer type), read
// back into pages through the program disk's driver of that printer, and the pages written as
// a PDF. Whatever the bytes, every mark stays on its sheet, the bytes run the paper on by at
// most a few sheets each, and the PDF is made.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "print/pdf_document.h"
#include "print/printed_stream.h"
#include "print/printer_driver.h"
#include "tests/fuzz/fuzz_drive.h"
#include "tests/platform/file_contents.h"

namespace {

using namespace kelvra;
using fuzz::Require;

const print::DriverTables& DriverOf(char printerType) {
  static const auto load = [](char type) {
    print::DriverTables tables;
    tables.ParseText(testing::ReadAll(std::string(KELVRA_DATA_DIR) + "/" + std::string(print::DriverFileName(type))));
    return tables;
  };
  static const print::DriverTables epson = load('1'), ibm = load('3'), hp = load('5');
  return print::IsLaserPrinter(printerType) ? hp : printerType == '3' ? ibm : epson;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char type = static_cast<char>('1' + data[0] % 6);
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);
  const std::vector<print::PrintedPage> pages = print::PrintedPagesOf(bytes, DriverOf(type), type);
  Require(pages.size() <= 2 * bytes.size() + 1);
  for (const print::PrintedPage& page : pages) {
    for (const print::PrintedChar& c : page.chars) {
      Require(c.x >= 0 && c.x < print::kSheetWidth && c.baseline >= 0 && c.baseline <= print::kSheetHeight);
    }
    for (const print::PrintedDots& d : page.dots) Require(d.x < print::kSheetWidth && d.top < print::kSheetHeight);
    (void)print::CellLines(page);
  }
  if (pages.size() <= 8) Require(print::PdfOfPages(pages, {}).has_value());
  return 0;
}
