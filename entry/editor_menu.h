// The editor's menu (F5): every command of the form editor offered by number or letter over
// the form, the editor's shortcut keys working inside it as well.
#pragma once

#include "entry/form_editor.h"
#include "ui/key_codes.h"

namespace kelvra::entry {

inline constexpr int kEditorMenuPage = 16;

// Runs the menu over the form and returns the editor key that does the chosen item's work,
// for the editor to act on as if it had been pressed on the form (F8 for the form list,
// Alt-D for deleting forms, '+' for the calculator ...); 0 when the preparer went back to
// the form. A key that is no item shows "Invalid value" and the menu is offered again.
ui::KeyCode EditorMenu(FormEditor& editor);

}  // namespace kelvra::entry
