// A print run into a PDF instead of a list file: the list-file destination of the options
// names a PDF when it ends in ".PDF" (in any case). "C:\CLIENTS\*.PDF" makes NAME.PDF of each
// return in C:\CLIENTS; "C:\OUT\SMITH.PDF" is the one file every return of the run goes to,
// each replacing the one before.
#pragma once

#include <string>
#include <string_view>

namespace kelvra::print {

inline constexpr std::string_view kPdfExtension = ".PDF";

bool NamesPdf(std::string_view destination);
// The DOS path of the return's PDF: the destination without its blanks, a "*" in its file
// name replaced by the return's name (without its blanks).
std::string PdfPathFor(std::string_view destination, std::string_view returnName);

}  // namespace kelvra::print
