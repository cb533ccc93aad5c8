// The orderly end of a run: the screen and the files put right, and the exit screen.
#pragma once

#include <string>

#include "core/system.h"

namespace kelvra::core {

// Clears the screen, writes the options, closes every open file and deletes the temporary
// work file. 1, or 0 when the options file could not be written (the rest is done all the
// same).
[[nodiscard]] int ShutDown(System& sys);

// Closes every file and deletes the temporary work file: the end of every run, also of one
// cut short (a key script that ran out, a terminal that went away), which so leaves no work
// file behind.
void RemoveTempWorkFile(System& sys);

// Writes the exit screen and gives its text, to stay readable once the terminal is handed
// back.
std::string ShowExitScreen(System& sys);

}  // namespace kelvra::core
