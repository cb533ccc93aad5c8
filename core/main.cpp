#include "core/command_line.h"
#include "entry/program_commands.h"

int main(int argc, char** argv) {
  return kelvra::core::RunCommandLine(argc, argv, kelvra::entry::ProgramUpperLayers());
}
