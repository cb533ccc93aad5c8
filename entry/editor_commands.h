// The services the form editor offers from its keys that other parts of the program do: each
// is one operation the editor calls at its key. An operation left unset does nothing, so the
// key only redraws the page; the program sets every one.
#pragma once

#include <cstdint>
#include <functional>

#include "core/hook_set.h"
#include "core/system.h"
#include "ui/key_codes.h"

namespace kelvra::entry {

class FormEditor;

struct EditorCommands {
  // Recalculates the copy and its chain of parent copies up to the main form; every redraw
  // of the editor runs it.
  std::function<void(core::System&, int copyIndex)> RecalcChain;
  // Writes the running tax line on row 24, columns 1..54.
  std::function<void(core::System&)> ShowRunningTax;
  // The checks of a field just left; false keeps the preparer on the field.
  std::function<bool(core::System&, std::uint8_t formType, int fieldIndex)> CheckField;

  // Saves the return: 1 when it was written. Unset counts as a save that failed.
  std::function<int(core::System&)> SaveReturn;                   // F2
  std::function<void(core::System&)> Help;                        // F1
  std::function<void(core::System&)> Letters;                     // F3
  // F5: the menu of the editor's commands. Returns the editor key that does the chosen
  // command, which the editor then acts on as if it had been pressed; 0 for none.
  std::function<ui::KeyCode(FormEditor&)> EditorMenu;
  std::function<void(FormEditor&, int copyIndex, int fieldIndex)> SupportingDetail;  // F6
  std::function<void(core::System&)> Print;                       // F7
  std::function<void(FormEditor&)> FormPicker;                    // F8
  // Makes the return a Form 1040 return; the editor calls it at the main form once the
  // levels above have been left (Alt-A, or a form picked that only Form 1040 can hold).
  std::function<void(FormEditor&)> ChangeToForm1040;
  // Deletes forms the preparer picks; true when the copy being edited went with them or
  // now stands at another index, which ends its level.
  std::function<bool(FormEditor&, int copyIndex)> DeleteForms;     // Alt-D
  std::function<void(core::System&)> FileUtilities;               // Alt-F
  std::function<void(core::System&)> Review;                      // Alt-K
  std::function<void(FormEditor&)> FormList;                      // Alt-R
  std::function<void(core::System&)> SetUp;                       // Alt-S
  std::function<void(core::System&)> Summary;                     // Alt-T
  // Brings the copy's description in the copy lists up to date as it is left.
  std::function<void(core::System&, int copyIndex)> DescribeCopy;
};

// Each command of the set, by name.
void VisitHooks(const EditorCommands& commands, const core::HookVisitor& visit);

}  // namespace kelvra::entry
