#include "platform/program_runner.h"

#include <csignal>

#include "platform/host_process.h"

namespace kelvra::platform {

RunResult ProgramRunner::Run(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return {DosError::kFileNotFound, 0};
  const ProgramLookup program = FindProgram(arguments.front());
  if (!program.ok()) return {program.error, 0};

  console_.Suspend();
  // While the other program owns the terminal, its interrupt and quit keys are for it alone
  // (as the C library's system() arranges); the child gets the default handling back.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction savedInt {}, savedQuit {};
  sigaction(SIGINT, &ignore, &savedInt);
  sigaction(SIGQUIT, &ignore, &savedQuit);

  pid_t child = -1;
  const int err = SpawnProgram(program.path, arguments, SpawnStreams{}, child);
  RunResult result;
  if (err != 0) {
    result.error = DosErrorOfSpawn(err);
  } else {
    result.exitCode = WaitForProgram(child);
  }

  sigaction(SIGINT, &savedInt, nullptr);
  sigaction(SIGQUIT, &savedQuit, nullptr);
  console_.Resume();
  return result;
}

}  // namespace kelvra::platform
