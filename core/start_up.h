// The fixed start-up sequence, and the fatal exit of a start-up that cannot go on.
#pragma once

#include <optional>
#include <string_view>

#include "core/system.h"
#include "ui/messages.h"

namespace kelvra::core {

// The DOS path the program is started as; the drive of the writable home.
inline constexpr std::string_view kProgramPath = "C:\\KELVRA.EXE";
inline constexpr std::string_view kFirstMenuScreenFile = "FISCRN1.S93";

// Runs the start-up in its fixed order. Returns nothing when the program can run, or the code
// of the message with which it must end (the caller makes the fatal exit).
std::optional<ui::MessageCode> StartUp(System& sys, std::string_view programPath);

// The program directory from the program's path: upper case, cut after the last backslash,
// and that backslash too unless it is the first character (C:\TAX\PROG.EXE gives C:\TAX).
std::string ProgramDirectoryOf(std::string_view programPath);

// Shows the numbered message and the cursor; the run then ends with exit code 8.
inline constexpr int kFatalExitCode = 8;
void FatalExit(System& sys, ui::MessageCode code);

}  // namespace kelvra::core
