// The command line: options of the program's own (help, version, headless key scripts, the
// key test) and the arguments the program proper receives.
#pragma once

namespace kelvra::core {

int RunCommandLine(int argc, char** argv);

}  // namespace kelvra::core
