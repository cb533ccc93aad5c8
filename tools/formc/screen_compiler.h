// Turns a parsed source into a compiled screen: numbers the fields page by page, row by row
// and left to right, resolves keys to their attributes, lays out the line data, encodes the
// texts and checks every limit of the screen file format.
#pragma once

#include <optional>

#include "tools/formc/compiled_screen.h"
#include "tools/formc/diagnostics.h"
#include "tools/formc/screen_source.h"

namespace kelvra::formc {

std::optional<CompiledScreen> CompileScreen(const ScreenSource& source, Diagnostics& diags);

}  // namespace kelvra::formc
