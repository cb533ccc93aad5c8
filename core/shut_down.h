// The orderly end of a run: the screen and the files put right, and the exit screen.
#pragma once

#include <string>

#include "core/system.h"

namespace kelvra::core {

// Clears the screen, writes the options, closes every open file and deletes the temporary
// work file.
void ShutDown(System& sys);

// Writes the exit screen and gives its text, to stay readable once the terminal is handed
// back.
std::string ShowExitScreen(System& sys);

}  // namespace kelvra::core
