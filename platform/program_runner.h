// Running another program as DOS exec did: by argument vector (never through a shell), waiting
// for it, with the terminal handed to it for the run and taken back afterwards.
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/dos_errors.h"

namespace kelvra::platform {

struct RunResult {
  DosError error = DosError::kNone;  // 0 when the program ran
  int exitCode = 0;                  // its exit code (128 + signal when a signal ended it)
  bool ok() const { return error == DosError::kNone; }
};

class ProgramRunner {
 public:
  explicit ProgramRunner(Console& console) : console_(console) {}

  // arguments[0] is the program: searched on PATH when it has no '/'. Failures: 2 not found,
  // 5 not executable, 8 not enough memory, 11 not a program the host can run. The terminal
  // is suspended only when the program was found.
  RunResult Run(const std::vector<std::string>& arguments);

 private:
  Console& console_;
};

}  // namespace kelvra::platform
