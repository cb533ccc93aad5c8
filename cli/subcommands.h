// The sub-commands for scripts: `kelvra WORD ...` beside the screen program's own command
// line. A sub-command word is taken only as the first argument; anything else goes to the
// screen program as before.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/upper_layers.h"
#include "platform/environment.h"

namespace kelvra::cli {

// Exit codes of every sub-command.
inline constexpr int kDone = 0;
inline constexpr int kCheckFailed = 1;
inline constexpr int kBadInput = 2;
inline constexpr int kFileError = 3;

// Where a sub-command writes and what it runs with.
struct CommandIo {
  std::ostream& out;
  std::ostream& err;
  platform::EnvironmentLookup environment;
  core::UpperLayers upper;
};

// True for export, import, recalc, print and fields.
bool IsSubcommand(std::string_view word);

// The lines `kelvra --help` adds for the sub-commands.
std::string_view SubcommandUsage();

// Runs the sub-command args[0] with the arguments after it; the exit code.
int RunSubcommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace kelvra::cli
