// Starting host programs the way the platform allows: from an argument vector, never through a
// shell. Shared by the printer pipes and the program runner.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_errors.h"

namespace kelvra::platform {

// Splits a command line into arguments at blanks and tabs; double quotes group blanks into
// one argument and are themselves dropped ("a \"b c\" d" gives a, b c, d).
std::vector<std::string> SplitCommandLine(std::string_view line);

struct ProgramLookup {
  DosError error = DosError::kNone;  // 2 not found, 5 found but not executable
  std::string path;
  bool ok() const { return error == DosError::kNone; }
};

// Finds a program: a name with a '/' is taken as it stands, any other is searched on PATH.
ProgramLookup FindProgram(const std::string& name);

// Where the child's standard streams go: inherited when -1, else the given descriptor;
// nullOutput sends standard output and error to /dev/null.
struct SpawnStreams {
  int input = -1;
  bool nullOutput = false;
};

// Starts the program at path (found by FindProgram) with the arguments (argument 0 included)
// and default signal handling. Returns 0 and the child's id, or the errno of the failure.
int SpawnProgram(const std::string& path, const std::vector<std::string>& arguments,
                 const SpawnStreams& streams, pid_t& child);

// Waits for a child; its exit code, or 128 plus the signal that ended it; -1 when waiting
// failed.
int WaitForProgram(pid_t child);

// The DOS error number for the errno of a failed start.
DosError DosErrorOfSpawn(int err);

}  // namespace kelvra::platform
