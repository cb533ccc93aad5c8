// The program proper, on whatever platform runs it: the terminal, or the virtual screen of a
// headless run or a test.
#pragma once

#include <string>
#include <vector>

#include "core/upper_layers.h"
#include "platform/platform.h"
#include "ui/toolkit.h"

namespace kelvra::core {

// How a run ended: the process exit code, and the text that should stay readable in the
// terminal once the program has given it back (the exit screen, or the message of a fatal
// exit, which then goes to standard error).
struct ProgramEnd {
  int exitCode = 0;
  std::string farewell;
  bool fatal = false;
  // A failure at the end that the preparer should still learn of (for standard error).
  std::string warning;
};

// Runs the program with its command-line arguments (the options already taken off) and the
// work of the layers above the core.
ProgramEnd RunProgram(platform::Platform& host, ui::Toolkit& tk, const std::vector<std::string>& args,
                      const UpperLayers& upper = {});

}  // namespace kelvra::core
