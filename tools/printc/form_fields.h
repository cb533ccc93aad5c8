// The field names and numbers of a form, read from the form's own source so that a print
// source names fields exactly as the screens and the generated headers do.
#pragma once

#include <optional>
#include <string>

#include "tools/formc/diagnostics.h"
#include "tools/printc/print_source_compiler.h"

namespace kelvra::printc {

// Compiles the form source at `formPath`; a form that takes places from other forms finds
// them among the sources of `formsDir`. Errors go to the diagnostics.
std::optional<FormFields> LoadFormFields(const std::string& formPath, const std::string& formsDir,
                                         formc::Diagnostics& diags);

}  // namespace kelvra::printc
