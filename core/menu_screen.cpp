#include "core/menu_screen.h"

#include "ui/bar_menu.h"
#include "ui/furniture.h"
#include "ui/key_bar.h"
#include "ui/screen_text.h"
#include "ui/video.h"

namespace kelvra::core {

void DrawMenuPage(System& sys, int page) {
  ui::Toolkit& tk = sys.tk;
  tk.CurrentAttr = tk.roles.AttrBlank;
  ui::ClearRect(tk, 1, 1, tk.MessageShown == 1 ? 23 : 25, 80);
  // What was cleared must be drawn again, whatever the redraw memories say.
  tk.redraw = {};
  ui::ResetKeySet(tk);
  tk.ExitKeyList[0] = ui::key::kEnter;
  tk.ExitKeyList[1] = ui::key::kEsc;
  tk.PagingAllowed = 0;
  ui::ShowKeyBar(tk);
  ui::PaintScreenText(tk, 0, kHeaderPage);
  ui::PaintScreenText(tk, 0, page);
  ui::ShowIndicators(tk, true);
  ui::ShowClock(tk);
}

ui::KeyCode RunMenuFrom(System& sys, int page, std::uint16_t& position) {
  sys.tk.MenuPosition = position;
  const ui::KeyCode key = ui::RunMenu(sys.tk, page);
  position = sys.tk.MenuPosition;
  return key;
}

}  // namespace kelvra::core
