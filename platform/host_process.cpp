#include "platform/host_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

extern char** environ;

namespace kelvra::platform {
namespace {

enum class Candidate { kMissing, kNotExecutable, kExecutable };

Candidate Check(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return Candidate::kMissing;
  if (!S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0) return Candidate::kNotExecutable;
  return Candidate::kExecutable;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> arguments;
  std::string current;
  bool inArgument = false;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      inArgument = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inArgument) arguments.push_back(std::move(current));
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) arguments.push_back(std::move(current));
  return arguments;
}

ProgramLookup FindProgram(const std::string& name) {
  if (name.empty()) return {DosError::kFileNotFound, {}};
  if (name.find('/') != std::string::npos) {
    switch (Check(name)) {
      case Candidate::kMissing:
        return {DosError::kFileNotFound, {}};
      case Candidate::kNotExecutable:
        return {DosError::kAccessDenied, {}};
      case Candidate::kExecutable:
        return {DosError::kNone, name};
    }
  }
  const char* env = std::getenv("PATH");
  const std::string path = env != nullptr ? env : "/usr/local/bin:/usr/bin:/bin";
  DosError error = DosError::kFileNotFound;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string dir = path.substr(start, end - start);
    start = end + 1;
    if (dir.empty()) dir = ".";
    const std::string candidate = dir + "/" + name;
    switch (Check(candidate)) {
      case Candidate::kMissing:
        break;
      case Candidate::kNotExecutable:
        error = DosError::kAccessDenied;
        break;
      case Candidate::kExecutable:
        return {DosError::kNone, candidate};
    }
  }
  return {error, {}};
}

int SpawnProgram(const std::string& path, const std::vector<std::string>& arguments,
                 const SpawnStreams& streams, pid_t& child) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (streams.input >= 0) posix_spawn_file_actions_adddup2(&actions, streams.input, 0);
  if (streams.nullOutput) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGQUIT);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGTSTP);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  const int result = ::posix_spawn(&child, path.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

int WaitForProgram(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

DosError DosErrorOfSpawn(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return DosError::kFileNotFound;
    case ENOEXEC:
    case ELIBBAD:
      return DosError::kInvalidFormat;
    case ENOMEM:
    case E2BIG:
    case EAGAIN:
      return DosError::kNotEnoughMemory;
    default:
      return DosError::kAccessDenied;
  }
}

}  // namespace kelvra::platform
