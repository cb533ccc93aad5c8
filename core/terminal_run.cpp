#include "core/terminal_run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/program.h"
#include "core/program_files.h"
#include "platform/clock.h"
#include "platform/host_services.h"
#include "platform/key_decoder.h"
#include "platform/platform.h"
#include "platform/terminal_capabilities.h"
#include "platform/terminal_console.h"
#include "platform/terminal_keyboard.h"
#include "platform/video_adapter.h"
#include "ui/key_test_screen.h"

namespace kelvra::core {
namespace {

// KELVRA_MONO=1 or 0 decides; otherwise a terminal that cannot show eight colours gets the
// monochrome display.
bool Monochrome(const platform::EnvironmentLookup& environment, const char* term) {
  if (auto mono = environment("KELVRA_MONO")) return *mono != "0";
  const int colours = platform::TerminalColours(term);
  return colours >= 0 && colours < 8;
}

}  // namespace

int RunOnTerminal(TerminalScreen screen, const std::vector<std::string>& args, const UpperLayers& upper) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr,
                 "kelvra: standard input and output must be a terminal; "
                 "for a run without one use --keys FILE\n");
    return 2;
  }
  const platform::EnvironmentLookup environment = platform::ProcessEnvironment();
  const char* term = std::getenv("TERM");

  platform::DisplayOptions display;
  display.monochrome = Monochrome(environment, term);
  if (auto blink = environment("KELVRA_BLINK")) display.blink = *blink != "0";

  ProgramEnd end;
  {
    platform::VirtualAdapter video(
        display.monochrome ? platform::AdapterKind::Mda : platform::AdapterKind::Vga,
        display.monochrome ? 7 : 3);
    platform::KeyDecoder decoder;
    platform::SeedFromTerminfo(decoder, term);
    platform::TerminalKeyboard keyboard(STDIN_FILENO, std::move(decoder));
    platform::TerminalConsole console(STDOUT_FILENO, display);
    platform::SystemClock clock;
    platform::HostServices services(console, FindProgramDisk(environment), environment);
    platform::Platform host{video,          keyboard,          console,           clock,
                            services.files, services.printers, services.programs, services.memory};
    ui::Toolkit tk(video, keyboard, console, clock);
    if (display.monochrome) tk.DisplayType = 'M';

    try {
      if (screen == TerminalScreen::kKeyTest) {
        ui::RunKeyTest(tk, [&keyboard] { return keyboard.LastBytes(); });
      } else {
        end = RunProgram(host, tk, args, upper);
      }
    } catch (const platform::InputExhausted&) {
      // The terminal went away (hang-up): nothing more can be asked of the user.
      return 1;
    }
  }  // the terminal is given back here
  if (!end.farewell.empty()) std::fputs(end.farewell.c_str(), end.fatal ? stderr : stdout);
  if (!end.warning.empty()) std::fputs(end.warning.c_str(), stderr);
  return end.exitCode;
}

}  // namespace kelvra::core
