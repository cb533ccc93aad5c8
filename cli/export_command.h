// `kelvra export FILE.R93 [--recalc]`: a saved return written as JSON on standard output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/subcommands.h"

namespace kelvra::cli {

inline constexpr std::string_view kExportHelp =
    "Usage: kelvra export FILE.R93 [--recalc]\n"
    "\n"
    "Writes the return as JSON on standard output: its name and description, and every\n"
    "copy in the order of the return with its form type, form name, copy number, parent\n"
    "(type, copy number and field), description and the fields that hold a value or a\n"
    "state, by name, each with its value as the screen shows it (amounts with two\n"
    "decimals), its class and, when set, \"supplied_by\" or \"overridden\".\n"
    "\n"
    "  --recalc   recalculate the whole return first (the file is not changed)\n"
    "\n"
    "Exit status: 0 done, 2 bad input (a file that is not a return), 3 a file or disk error.\n";

int ExportCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace kelvra::cli
