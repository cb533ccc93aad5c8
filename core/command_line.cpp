#include "core/command_line.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/clock_setting.h"
#include "core/headless_run.h"
#include "core/terminal_run.h"
#include "platform/environment.h"
#include "platform/key_script.h"

#ifndef KELVRA_VERSION
#define KELVRA_VERSION "0.0.0"
#endif

namespace kelvra::core {
namespace {

constexpr const char* kUsage =
    "Usage: kelvra [KEY]\n"
    "       kelvra --keys FILE [KEY]\n"
    "       kelvra --keytest\n"
    "\n"
    "Kelvra prepares United States individual income-tax returns for tax year 1993.\n"
    "It needs a terminal of at least 80 columns by 25 rows.\n"
    "\n"
    "  KEY            the first character is taken as the first main-menu key\n"
    "  --keys FILE    run headless on a virtual screen, typing the key script FILE\n"
    "                 ('-' for standard input), and print the final screen\n"
    "  --keytest      show what the terminal sends for each key; Esc twice leaves\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Environment: KELVRA_HOME (the writable home, drive C:), KELVRA_DRIVE_A..Z (a directory\n"
    "for a drive), KELVRA_LPT1..4 (a printer target: a file, or |command), KELVRA_MONO,\n"
    "KELVRA_BLINK, KELVRA_CLOCK (a fixed clock for headless runs: YYYY-MM-DD HH:MM).\n";

bool ReadAll(const std::string& name, std::string& text) {
  std::FILE* in = name == "-" ? stdin : std::fopen(name.c_str(), "rb");
  if (in == nullptr) return false;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
  const bool ok = std::ferror(in) == 0;
  if (in != stdin) std::fclose(in);
  return ok;
}

int RunKeysFile(const std::string& file, const std::vector<std::string>& args, const UpperLayers& upper) {
  std::string text;
  if (!ReadAll(file, text)) {
    std::fprintf(stderr, "kelvra: cannot read key script %s\n", file.c_str());
    return 2;
  }
  const platform::KeyScript script = platform::ParseKeyScript(text);
  if (!script.ok()) {
    for (const auto& error : script.errors) {
      std::fprintf(stderr, "kelvra: %s\n", platform::FormatKeyScriptError(file, error).c_str());
    }
    return 2;
  }
  const platform::EnvironmentLookup environment = platform::ProcessEnvironment();
  const ClockSetting setting = ClockFromEnvironment(environment);
  if (!setting.ok()) {
    std::fprintf(stderr, "kelvra: %s\n", setting.error.c_str());
    return 2;
  }
  RunClock clock(setting.fixed);
  const HeadlessResult result = RunHeadless(script.keys, args, environment, clock, upper);
  std::fputs(ScreenAsText(result.screen).c_str(), stdout);
  if (!result.warning.empty()) std::fputs(result.warning.c_str(), stderr);
  return result.exitCode;
}

}  // namespace

int RunCommandLine(int argc, char** argv, const UpperLayers& upper, std::string_view moreUsage) {
  std::vector<std::string> args;
  std::string keysFile;
  bool keys = false;
  bool keyTest = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
      std::fwrite(moreUsage.data(), 1, moreUsage.size(), stdout);
      return 0;
    }
    if (arg == "-V" || arg == "--version") {
      std::printf("kelvra %s\n", KELVRA_VERSION);
      return 0;
    }
    if (arg == "--keys") {
      if (i + 1 >= argc) {
        std::fputs("kelvra: --keys needs a file name\n", stderr);
        return 2;
      }
      keys = true;
      keysFile = argv[++i];
    } else if (arg == "--keytest") {
      keyTest = true;
    } else if (arg.size() > 1 && arg[0] == '-' && args.empty()) {
      std::fprintf(stderr, "kelvra: unknown option %s (see kelvra --help)\n", arg.c_str());
      return 2;
    } else {
      args.push_back(arg);
    }
  }
  if (keys && keyTest) {
    std::fputs("kelvra: --keys and --keytest cannot be combined\n", stderr);
    return 2;
  }
  if (keys) return RunKeysFile(keysFile, args, upper);
  return RunOnTerminal(keyTest ? TerminalScreen::kKeyTest : TerminalScreen::kProgram, args, upper);
}

}  // namespace kelvra::core
