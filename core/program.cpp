#include "core/program.h"

#include "core/main_menu.h"
#include "core/shut_down.h"
#include "core/start_up.h"
#include "core/system.h"
#include "ui/messages.h"

namespace kelvra::core {

ProgramEnd RunProgram(platform::Platform& host, ui::Toolkit& tk, const std::vector<std::string>& args,
                      const UpperLayers& upper) {
  System sys(host, tk);
  sys.upper = upper;
  if (const std::optional<ui::MessageCode> fatal = StartUp(sys, kProgramPath)) {
    const ui::MessageCode code = *fatal;
    FatalExit(sys, code);
    return ProgramEnd{
        kFatalExitCode, "kelvra: " + std::string(ui::MessageText(code).substr(1)) + "\n", true, {}};
  }
  const char firstKey = !args.empty() && !args[0].empty() ? args[0][0] : ' ';
  try {
    MainMenu(sys, firstKey);
  } catch (...) {
    RemoveTempWorkFile(sys);
    throw;
  }
  const int optionsWritten = ShutDown(sys);
  ProgramEnd end{0, ShowExitScreen(sys), false, {}};
  // The settings of this run are lost: say so once the terminal is given back.
  if (optionsWritten == 0)
    end.warning = "kelvra: the settings could not be saved in " + std::string(kOptionsFileName) + "\n";
  return end;
}

}  // namespace kelvra::core
