// Prints a compiled print file back in the print source notation, naming the fields of its
// form. The dump compiles again to the same bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/printc/print_source_compiler.h"

namespace kelvra::printc {

// The source text of a print file, or nothing with `error` set when the file holds bytes the
// notation has no way to write (printer codes, images, dictionary words) or is malformed.
std::optional<std::string> DumpPrintFile(std::string_view bytes, const FormFields& form,
                                         std::string& error);

}  // namespace kelvra::printc
