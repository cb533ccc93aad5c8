// Turns a parsed source into a compiled screen: numbers the fields page by page, row by row
// and left to right, resolves keys to their attributes, lays out the line data, encodes the
// texts and checks every limit of the screen file format.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/formc/compiled_screen.h"
#include "tools/formc/diagnostics.h"
#include "tools/formc/screen_source.h"

namespace kelvra::formc {

// The place of a field of another form, for at=STEM.NAME and `layout STEM`.
struct ReferencedPlace {
  int offset = 0;
  int width = 0;
  char fieldClass = 'A';
};
// Finds field `name` of the form whose catalogue stem is `stem`; when it cannot, says why.
using PlaceLookup = std::function<std::optional<ReferencedPlace>(
    const std::string& stem, const std::string& name, std::string& why)>;

// Without a lookup, a source that refers to other forms' places is refused.
std::optional<CompiledScreen> CompileScreen(const ScreenSource& source, Diagnostics& diags,
                                            const PlaceLookup& lookup = {});

}  // namespace kelvra::formc
