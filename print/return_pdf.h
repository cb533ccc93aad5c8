// The PDF of a return's print: the bytes the run sent the printer of the options, read back
// into pages through its driver, with the return's name, the taxpayer's name and the tax year
// as the document's information.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/system.h"
#include "print/driver_tables.h"
#include "print/pdf_document.h"

namespace kelvra::print {

PdfDocumentInfo ReturnDocumentInfo(core::System& sys);

// Nothing when the PDF library fails.
// The bytes are read back as the printer type's printer would print them.
std::optional<std::vector<std::uint8_t>> ReturnPdf(core::System& sys, std::span<const std::uint8_t> printed,
                                                   const DriverTables& driver, char printerType);

}  // namespace kelvra::print
