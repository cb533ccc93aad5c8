// Reads a form source (data/forms/NN_stem.form) or a menu source (data/menus/fiscrnK.menu)
// into a ScreenSource. Errors go to the diagnostics with the file and line; parsing goes on
// after an error so that one run reports as many as it can.
#pragma once

#include <string>
#include <string_view>

#include "tools/formc/diagnostics.h"
#include "tools/formc/screen_source.h"

namespace kelvra::formc {

ScreenSource ParseSource(std::string_view text, const std::string& file, Diagnostics& diags);

// True for a name a field may have: an upper-case letter, then upper-case letters, digits
// and '_'. Names become C++ identifiers and JSON keys.
bool IsFieldName(std::string_view name);

}  // namespace kelvra::formc
