#include "print/return_pdf.h"

#include "platform/clock.h"
#include "platform/platform.h"
#include "print/name_lines.h"
#include "print/printed_stream.h"

namespace kelvra::print {
namespace {

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

PdfDocumentInfo ReturnDocumentInfo(core::System& sys) {
  PdfDocumentInfo info;
  info.title = Trimmed(sys.CurrentReturnName);
  info.subject = Trimmed(BuildNameLines(sys).joint);
  info.keywords = "Tax year 1993";
  info.created = sys.host.clock.Now();
  return info;
}

std::optional<std::vector<std::uint8_t>> ReturnPdf(core::System& sys, std::span<const std::uint8_t> printed,
                                                   const DriverTables& driver, char printerType) {
  return PdfOfPages(PrintedPagesOf(printed, driver, printerType), ReturnDocumentInfo(sys));
}

}  // namespace kelvra::print
