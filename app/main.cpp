// The executable: a command for scripts when the first argument names one, else the screen
// program (on the terminal, or headless with --keys). Each runs with the one assembly of the
// whole program.
#include <iostream>
#include <string>
#include <vector>

#include "app/program_assembly.h"
#include "cli/subcommands.h"
#include "core/command_line.h"
#include "platform/environment.h"

int main(int argc, char** argv) {
  using namespace kelvra;
  const core::UpperLayers upper = app::ProgramUpperLayers();
  if (argc > 1 && cli::IsSubcommand(argv[1])) {
    cli::CommandIo io{std::cout, std::cerr, platform::ProcessEnvironment(), upper};
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::RunSubcommand(args, io);
  }
  return core::RunCommandLine(argc, argv, upper, cli::SubcommandUsage());
}
