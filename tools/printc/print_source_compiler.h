// Compiles a print source (data/print/NN_stem.print) into the bytes of the form's print file
// (STEM.P93): sections per print mode, pages, the form's fixed text and where each field's
// value, check mark or keyword value goes. Errors go to the diagnostics with file and line;
// compiling goes on after an error so that one run reports as many as it can.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tools/formc/diagnostics.h"

namespace kelvra::printc {

// What a print source may name of its form: the catalogue stem and the field numbers.
struct FormFields {
  std::string stem;                  // catalogue file stem, names the print file
  std::map<std::string, int> byName;    // field name -> number in the form's field table
  std::map<std::string, int> widthOf;   // field name -> printed width of its value (if known)
};

// The bytes of the print file, or nothing when the source has errors.
std::optional<std::string> CompilePrintSource(std::string_view text, const std::string& file,
                                              const FormFields& form, formc::Diagnostics& diags);

}  // namespace kelvra::printc
