// The return-wide block's source: its tables of published values and its records, compiled
// into named slots at fixed offsets (the header return_block.h) and checked to fit.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/formc/diagnostics.h"

namespace kelvra::formc {

inline constexpr const char* kReturnBlockHeader = "return_block.h";

// The FormType of a catalogue stem, or none.
using StemLookup = std::function<std::optional<int>(const std::string& stem)>;

// The header text, or none after reporting each error as file:line.
std::optional<std::string> CompileReturnBlock(const std::string& text, const std::string& file,
                                              const StemLookup& typeOfStem, Diagnostics& diags);

}  // namespace kelvra::formc
