#include "core/command_line.h"

int main(int argc, char** argv) { return kelvra::core::RunCommandLine(argc, argv); }
