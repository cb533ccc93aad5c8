// Runs on the real terminal of standard input and output.
#pragma once

#include <string>
#include <vector>

#include "core/upper_layers.h"

namespace kelvra::core {

enum class TerminalScreen { kProgram, kKeyTest };

// The process exit code; 2 with a message on standard error when there is no terminal.
int RunOnTerminal(TerminalScreen screen, const std::vector<std::string>& args, const UpperLayers& upper);

}  // namespace kelvra::core
