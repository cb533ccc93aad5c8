// `kelvra print FILE.R93...`: each return printed by the print run of the screen program,
// with the print settings of the options, into a list file: the one the screen program would
// write, or a file, a directory or standard output the script names.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/session.h"
#include "cli/subcommands.h"

namespace kelvra::cli {

// The help of the command, the printer types by their names.
void WritePrintHelp(std::ostream& out);

int PrintCommand(const std::vector<std::string>& args, CommandIo& io);
// The same over a session already started. The print settings of each run are made from the
// session's options, which stay as they were.
int PrintCommand(Session& session, const std::vector<std::string>& args, CommandIo& io);

}  // namespace kelvra::cli
