#include "entry/editor_menu.h"

#include <array>

#include "ui/bar_menu.h"
#include "ui/key_bar.h"
#include "ui/key_labels.h"
#include "ui/messages.h"
#include "ui/screen_text.h"
#include "ui/window.h"

namespace kelvra::entry {

namespace {

constexpr int kSavedTop = 3;
constexpr int kSavedBottom = 22;
constexpr std::size_t kF10Slot = 9;

struct MenuItem {
  ui::KeyCode hotKey;
  ui::KeyCode editorKey;
  // Items whose work draws on the form itself (the calculator over the line, the save's
  // notices) give the form its place back first; the others paint screens of their own.
  bool restoreForm;
};

constexpr std::array<MenuItem, 13> kItems = {{
    {'1', ui::key::kF8, false},
    {'2', ui::key::kAltD, false},
    {'3', ui::key::kF2, true},
    {'4', ui::key::kF7, false},
    {'5', '+', true},
    {'6', ui::key::kAltT, true},
    {'7', ui::key::kAltS, true},
    {'8', ui::key::kAltF, true},
    {'9', ui::key::kAltR, false},
    {'A', ui::key::kAltA, false},
    {'C', ui::key::kF3, true},
    {'K', ui::key::kAltK, false},
    {'Q', ui::key::kAltQ, false},
}};

// F10 shown as Return; the editor's shortcut keys stay live so that the bar menu turns them
// into the items they stand for.
void SetMenuKeySet(ui::Toolkit& tk) {
  ui::ResetKeySet(tk);
  tk.KeyAssignment[kF10Slot] = ui::label::kReturn;
  std::size_t slot = 0;
  for (const ui::KeyCode key : {ui::key::kEnter, ui::key::kEsc, ui::key::kF8, ui::key::kAltD, ui::key::kF2,
                                ui::key::kF7, ui::KeyCode{'+'}, ui::key::kAltT, ui::key::kAltS, ui::key::kAltF,
                                ui::key::kF3, ui::key::kAltR, ui::key::kAltQ, ui::key::kAltA, ui::key::kAltK}) {
    tk.ExitKeyList[slot++] = key;
  }
  tk.PagingAllowed = 0;
}

}  // namespace

ui::KeyCode EditorMenu(FormEditor& editor) {
  ui::Toolkit& tk = editor.sys.tk;
  ui::SaveRect(tk, kSavedTop, 1, kSavedBottom, 80, tk.ScreenSaveBuffer);
  auto restore = [&tk] { ui::RestoreRect(tk, kSavedTop, 1, kSavedBottom, 80, tk.ScreenSaveBuffer); };
  SetMenuKeySet(tk);
  ui::ShowKeyBar(tk);
  tk.MenuPosition = 0;
  for (;;) {
    ui::PaintScreenText(tk, 0, kEditorMenuPage);
    const ui::KeyCode key = ui::RunMenu(tk, kEditorMenuPage);
    if (key == ui::key::kEsc || key == ui::key::kF10) {
      restore();
      return 0;
    }
    for (const MenuItem& item : kItems) {
      if (item.hotKey != key) continue;
      if (item.restoreForm) restore();
      return item.editorKey;
    }
    ui::ShowMessage(tk, ui::msg::kInvalidValue);
  }
}

}  // namespace kelvra::entry
