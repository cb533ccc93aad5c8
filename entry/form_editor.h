// The form editor: one copy of a form of the return in memory on its screen, page by page,
// its lines typed through the field editor, and every other service of the program reached
// from its keys. Opening another copy runs the editor again, nested, on the same FormEditor;
// leaving returns to the level below, and the main form is always the outermost level.
#pragma once

#include <vector>

#include <cstdint>

#include "core/system.h"
#include "entry/editor_commands.h"
#include "ui/entry_context.h"

namespace kelvra::entry {

// EditorExit: what the levels of the editor do once the current key is done.
inline constexpr int kStayInEditor = 0;
inline constexpr int kUnwindToMainForm = 1;  // leave every level down to the main form, stay there
inline constexpr int kLeaveEditor = 2;       // leave every level, the main form too

// MainFormSwitch: a change of the return's main form to Form 1040 under way.
inline constexpr int kNoSwitch = 0;
inline constexpr int kSwitchTo1040 = 1;
inline constexpr int kSwitchAndResumePick = 2;  // then add the form picked in the form list

inline constexpr std::string_view kQuitQuestion = "OK to quit without saving tax return?";

class FormEditor {
 public:
  FormEditor(core::System& system, EditorCommands editorCommands);

  // Edits the copy until it is left. 1 when the editor is being left beyond this level
  // (EditorExit is set), which tells a calling list to stop; else 0. A copy whose screen
  // cannot be loaded, or which cannot be made live, ends the level at once.
  int EditForm(int copyIndex);

  // What field entry on a form type's screen works through: the form store's records, the
  // live copy's state bytes and the entry settings.
  ui::EntryContext EntryContextFor(std::uint8_t formType);

  core::System& sys;
  EditorCommands commands;
  int EditorExit = kStayInEditor;
  int MainFormSwitch = kNoSwitch;
  // Set by whoever opens a copy it has just created for a line (F6): a worksheet opened so
  // and left with nothing entered goes from the return again. EditForm takes and clears it.
  bool OpenedAfresh = false;
  // The item of the form list last picked, kept from one showing to the next.
  int FormPickerItem = 0;
  // The copy index of each open level, outermost first (the System's list, which the
  // calculation respects). Deleting forms keeps each one pointing at its copy (-1 once the
  // copy is gone), so a level finds its copy again even when the table closed up under it and
  // the copy's number changed.
  std::vector<int>& OpenCopies;
};

// The form editor as the core's menus open it, over the given commands: each entry edits the
// copy on an editor of its own.
core::UpperLayers FormEditorLayers(EditorCommands commands = {});

}  // namespace kelvra::entry
