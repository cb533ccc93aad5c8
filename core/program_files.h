// Where the program's own compiled data files (the "program disk") are on this machine.
#pragma once

#include <string>

#include "platform/environment.h"

namespace kelvra::core {

// KELVRA_DRIVE_B when set; else the data directory beside the executable: <bin>/../data in
// a build tree, <prefix>/share/kelvra for an installation. Empty when none exists.
std::string FindProgramDisk(const platform::EnvironmentLookup& environment);

}  // namespace kelvra::core
