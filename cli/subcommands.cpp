#include "cli/subcommands.h"

#include <algorithm>
#include <array>

#include "cli/export_command.h"
#include "cli/fields_command.h"
#include "cli/import_command.h"
#include "cli/print_command.h"
#include "cli/recalc_command.h"
#include "core/clock_setting.h"

namespace kelvra::cli {
namespace {

constexpr std::string_view kUsage =
    "\n"
    "Commands for scripts (each has --help):\n"
    "  kelvra export FILE.R93 [--recalc]   write a return as JSON on standard output\n"
    "  kelvra import FILE.json [--name NAME]\n"
    "                                      build a return from JSON and save it\n"
    "  kelvra recalc [--check] FILE.R93... recalculate and save returns, or check them\n"
    "  kelvra print FILE.R93... [--mode M] [--to FILE|DIR] [--printer TYPE]\n"
    "                                      print returns into list files\n"
    "  kelvra fields FORM                  list the fields of a form\n"
    "Exit status: 0 done, 1 check failed, 2 bad input, 3 file or disk error.\n";

constexpr std::array<std::string_view, 5> kWords = {"export", "import", "recalc", "print", "fields"};

}  // namespace

bool IsSubcommand(std::string_view word) {
  for (std::string_view w : kWords) {
    if (w == word) return true;
  }
  return false;
}

std::string_view SubcommandUsage() { return kUsage; }

int RunSubcommand(const std::vector<std::string>& args, CommandIo& io) {
  if (args.empty() || !IsSubcommand(args[0])) {
    io.err << "kelvra: no such command (see kelvra --help)\n";
    return kBadInput;
  }
  // A fixed clock that cannot be read is refused as the screen program's headless run
  // refuses it, before anything is done.
  if (const core::ClockSetting clock = core::ClockFromEnvironment(io.environment); !clock.ok()) {
    io.err << "kelvra: " << clock.error << "\n";
    return kBadInput;
  }
  const std::string& word = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  int result = kDone;
  if (word == "export") {
    result = ExportCommand(rest, io);
  } else if (word == "import") {
    result = ImportCommand(rest, io);
  } else if (word == "fields") {
    result = FieldsCommand(rest, io);
  } else if (word == "recalc") {
    result = RecalcCommand(rest, io);
  } else {
    result = PrintCommand(rest, io);
  }
  // What a command printed must have reached its file: a full disk under standard output
  // is a disk error, not a success with its output cut short.
  io.out.flush();
  if (!io.out) {
    io.err << "kelvra " << word << ": standard output cannot be written\n";
    result = std::max(result, kFileError);
  }
  return result;
}

}  // namespace kelvra::cli
