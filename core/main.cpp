#include "cli/subcommands.h"
#include "entry/program_commands.h"

int main(int argc, char** argv) {
  return kelvra::cli::RunKelvra(argc, argv, kelvra::entry::ProgramUpperLayers());
}
