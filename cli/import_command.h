// `kelvra import FILE.json [--name NAME]`: a return built from JSON, recalculated and saved
// in the data directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/subcommands.h"

namespace kelvra::cli {

inline constexpr std::string_view kImportHelp =
    "Usage: kelvra import FILE.json [--name NAME]\n"
    "\n"
    "Builds a return from JSON in the shape kelvra export writes ('-' reads standard\n"
    "input), recalculates it and saves it in the data directory as NAME.R93, the file it\n"
    "replaces kept as NAME.BAK. NAME is the JSON's \"name\" unless --name gives another.\n"
    "A field may be given as a plain string; computed fields may be left out; a copy's\n"
    "\"copy\", \"form\" and \"description\" may be left out, and its \"parent\" too when the\n"
    "form has its place on the main form. Nothing is saved when any error is found.\n"
    "\n"
    "Exit status: 0 saved, 2 bad input (every problem is named), 3 a file or disk error.\n";

int ImportCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace kelvra::cli
