// `kelvra recalc FILE.R93...`: each return loaded, recalculated as a whole and saved again
// the way the screen program saves (the old file kept as the backup); or, with --check,
// nothing saved and every computed line that would change named.
#pragma once

#include <string>
#include <vector>

#include "cli/subcommands.h"

namespace kelvra::cli {

inline constexpr std::string_view kRecalcHelp =
    "Usage: kelvra recalc [--check] FILE.R93...\n"
    "\n"
    "Loads each return, recalculates the whole return and saves it in its place; the file\n"
    "it replaces is kept as NAME.BAK.\n"
    "\n"
    "  --check   save nothing; name each return and field whose value would change, and\n"
    "            each field whose figure is too large to keep; exit with status 1 when\n"
    "            any would change or is too large\n"
    "\n"
    "Exit status: 0 done (or every return up to date), 1 a return is out of date or has\n"
    "figures too large to keep, 2 bad\n"
    "input (a file that is not a return), 3 a file or disk error.\n";

int RecalcCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace kelvra::cli
