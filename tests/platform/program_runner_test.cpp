#include "platform/program_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/platform/temp_dir.h"

namespace kelvra::platform {
namespace {

using testing::TempDir;

TEST(ProgramRunner, RunsAndReportsTheExitCode) {
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
  } cases[] = {
      {{"true"}, 0},
      {{"false"}, 1},
      {{"/bin/sh", "-c", "exit 7"}, 7},
      // Arguments arrive as given: no shell splits or expands them.
      {{"sh", "-c", "test \"$1\" = 'a b*'", "sh", "a b*"}, 0},
  };
  for (const auto& c : cases) {
    VirtualConsole console;
    ProgramRunner runner(console);
    const RunResult result = runner.Run(c.arguments);
    EXPECT_TRUE(result.ok()) << c.arguments.front();
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.back();
    EXPECT_EQ(console.suspends(), 1);
    EXPECT_EQ(console.resumes(), 1);
  }
}

TEST(ProgramRunner, FailuresAreDosErrors) {
  TempDir tmp;
  tmp.Write("plain.txt", "not a program\n");
  ::chmod(tmp.Sub("plain.txt").c_str(), 0644);
  tmp.Write("garbage", "\x01\x02 not a program either\n");
  ::chmod(tmp.Sub("garbage").c_str(), 0755);
  const struct {
    std::vector<std::string> arguments;
    DosError error;
    int suspends;
  } cases[] = {
      {{"kelvra-no-such-program"}, DosError::kFileNotFound, 0},
      {{tmp.Sub("missing")}, DosError::kFileNotFound, 0},
      {{}, DosError::kFileNotFound, 0},
      {{tmp.Sub("plain.txt")}, DosError::kAccessDenied, 0},
      {{tmp.path()}, DosError::kAccessDenied, 0},
      {{tmp.Sub("garbage")}, DosError::kInvalidFormat, 1},
  };
  for (const auto& c : cases) {
    VirtualConsole console;
    ProgramRunner runner(console);
    const RunResult result = runner.Run(c.arguments);
    const std::string name = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(result.error, c.error) << name;
    EXPECT_EQ(console.suspends(), c.suspends) << name;
    EXPECT_EQ(console.resumes(), c.suspends) << name;
  }
}

}  // namespace
}  // namespace kelvra::platform
