#include "core/headless_run.h"

#include "core/program.h"
#include "core/program_files.h"
#include "platform/host_services.h"
#include "platform/platform.h"
#include "platform/script_keyboard.h"
#include "platform/video_adapter.h"

namespace kelvra::core {

HeadlessResult RunHeadless(const std::vector<platform::KeyPress>& keys, const std::vector<std::string>& args,
                           const platform::EnvironmentLookup& environment, platform::Clock& clock,
                           const UpperLayers& upper) {
  platform::VirtualAdapter video;
  platform::ScriptKeyboard keyboard;
  for (const auto& key : keys) keyboard.Push(key);
  platform::VirtualConsole console;
  platform::HostServices services(console, FindProgramDisk(environment), environment);
  platform::Platform host{video,          keyboard,          console,           clock,
                          services.files, services.printers, services.programs, services.memory};
  ui::Toolkit tk(video, keyboard, console, clock);

  HeadlessResult result;
  try {
    const ProgramEnd end = RunProgram(host, tk, args, upper);
    result.exitCode = end.exitCode;
    result.warning = end.warning;
  } catch (const platform::InputExhausted&) {
    result.keysRanOut = true;
  }
  result.screen = video.Memory();
  result.beeps = console.beeps();
  return result;
}

std::string ScreenAsText(const platform::ScreenMemory& screen) {
  std::string out;
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    std::string line = screen.RowText(row);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace kelvra::core
