/*
 * Decides whether a picked form may join the return, first separating main forms from those that
 * hang from a line, then looking for a place under the current main form. When the preparer agrees
 * to change to Form 1040, it sets the editor's switch and exit fields together, and the editor's
 * levels unwind to the main form, where the change is made.
 */
#include "entry/form_addition.h"

#include "core/attach_search.h"
#include "forms/f1040_fields.h"
#include "core/attach_table.h"
#include "core/form_store.h"
#include "forms/form_types.h"
#include "ui/messages.h"
#include "ui/yes_no.h"

namespace kelvra::entry {

namespace {


// The scan stops at the end marker, so entries behind it are not considered.
bool HasAttachRecord(std::uint8_t t) {
  for (const core::AttachRecord& r : core::AttachTable) {
    if (r.child == core::kEndOfAttachTable) break;
    if (r.child == t) return true;
  }
  return false;
}

bool AgreesToForm1040(FormEditor& editor) { return ui::AskYesNo(editor.sys.tk, kChangeTo1040Question) == 1; }

}  // namespace

AddVerdict MayAddForm(FormEditor& editor, std::uint8_t t) {
  core::System& sys = editor.sys;
  const std::uint8_t mainType = sys.store.copies[0].CopyType;
  if (core::IsMainFormType(t)) {
    if (t == mainType) return AddVerdict::kRefused;  // it is there already, as copy 0
    if (t == forms::type::F1040 && AgreesToForm1040(editor)) {
      editor.MainFormSwitch = kSwitchTo1040;
      editor.EditorExit = kUnwindToMainForm;
      return AddVerdict::kLeaveForSwitch;
    }
    ui::ShowMessage(sys.tk, ui::msg::kStartNewReturnFromMainMenu);
    return AddVerdict::kRefused;
  }
  if (!HasAttachRecord(t)) {
    ui::ShowMessage(sys.tk, ui::msg::kUseF6OnLine);
    return AddVerdict::kRefused;
  }
  if (core::FindAttachment(t, mainType)) return AddVerdict::kMayAdd;
  ui::ShowMessage(sys.tk, ui::msg::kCannotAttach);
  if (mainType != forms::type::F1040 && AgreesToForm1040(editor)) {
    // This value outlasts the switch itself, unlike kSwitchTo1040, so the editor then acts as if
    // F8 had been pressed and offers the form picker again.
    editor.MainFormSwitch = kSwitchAndResumePick;
    editor.EditorExit = kUnwindToMainForm;
    return AddVerdict::kLeaveForSwitch;
  }
  return AddVerdict::kRefused;
}

}  // namespace kelvra::entry
