// The program proper, on whatever platform runs it: the terminal, or the virtual screen of a
// headless run or a test.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "ui/toolkit.h"

namespace kelvra::core {

// Runs the program with its command-line arguments (the options already taken off) and
// gives the process exit code.
int RunProgram(platform::Platform& host, ui::Toolkit& tk, const std::vector<std::string>& args);

}  // namespace kelvra::core
