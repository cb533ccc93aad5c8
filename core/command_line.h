// The command line: options of the program's own (help, version, headless key scripts, the
// key test) and the arguments the program proper receives.
#pragma once

#include <string_view>

#include "core/upper_layers.h"

namespace kelvra::core {

// The program runs with the work of the layers above the core that the executable links;
// moreUsage is what those layers add to the help text (their own commands).
int RunCommandLine(int argc, char** argv, const UpperLayers& upper, std::string_view moreUsage);

}  // namespace kelvra::core
