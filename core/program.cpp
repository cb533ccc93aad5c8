#include "core/program.h"

#include "ui/furniture.h"
#include "ui/key_bar.h"
#include "ui/key_input.h"
#include "ui/video.h"
#include "ui/window.h"

namespace kelvra::core {

ProgramEnd RunProgram(platform::Platform& /*host*/, ui::Toolkit& tk,
                      const std::vector<std::string>& /*args*/) {
  // The display is set up and the screen furniture shown; the menus arrive with start-up.
  ui::InitVideo(tk);
  ui::SaveCursorShape(tk);
  ui::HideCursor(tk);
  tk.CurrentAttr = tk.roles.AttrBlank;
  ui::ClearRect(tk, 1, 1, 25, 80);
  ui::ResetKeySet(tk);
  ui::ShowKeyBar(tk);
  ui::ShowIndicators(tk, true);
  ui::ShowClock(tk);
  for (;;) {
    const ui::KeyCode key = ui::ReadKey(tk);
    if (key == ui::key::kEsc || key == ui::key::kF10 || key == 'Q' || key == 'q') break;
  }
  tk.CurrentAttr = tk.roles.AttrBlank;
  ui::ClearRect(tk, 1, 1, 25, 80);
  ui::ShowCursor(tk);
  return {};
}

}  // namespace kelvra::core
