#include "entry/form_deletion.h"

#include <algorithm>

#include "core/copy_delete.h"
#include "entry/form_editor.h"
#include "entry/held_forms.h"
#include "ui/messages.h"
#include "ui/yes_no.h"

namespace kelvra::entry {

namespace {

// Where the copy at `index` stands once the table's free slots are closed up; -1 when its
// own slot is free.
int IndexAfterCompaction(const core::System& sys, int index) {
  if (index < 0 || index > sys.store.LastCopyIndex) return index;
  if (!sys.store.copies[static_cast<std::size_t>(index)].InUse()) return -1;
  int freed = 0;
  for (int i = 1; i < index; ++i) {
    if (!sys.store.copies[static_cast<std::size_t>(i)].InUse()) ++freed;
  }
  return index - freed;
}

bool HasFreeSlot(const core::System& sys) {
  for (int i = 1; i <= sys.store.LastCopyIndex; ++i) {
    if (!sys.store.copies[static_cast<std::size_t>(i)].InUse()) return true;
  }
  return false;
}

int DeleteMarked(core::System& sys, std::span<const int> marked, std::span<int> followed) {
  if (marked.empty()) return 0;
  if (std::find(marked.begin(), marked.end(), 0) != marked.end() &&
      core::IsMainFormType(sys.store.copies[0].CopyType)) {
    ui::ShowMessage(sys.tk, ui::msg::kCantDeleteMainForm);
    return 0;
  }
  if (ui::AskYesNo(sys.tk, kDeleteQuestion) != 1) return 0;
  int deleted = 0;
  for (const int index : marked) {
    if (index < 1 || index > sys.store.LastCopyIndex) continue;
    // A copy attached to one deleted before it in the list went with that one.
    if (!sys.store.copies[static_cast<std::size_t>(index)].InUse()) continue;
    ui::ShowNotice(sys.tk, kDeletingNotice);
    if (core::DeleteCopy(sys, index, true) != 1) break;  // its message is up; the rest stays
    ++deleted;
  }
  // A deletion that stopped part way may still have freed the slots of attached copies.
  if (deleted > 0 || HasFreeSlot(sys)) {
    FollowCompaction(sys, followed);
    core::CompactCopyTable(sys);
    ui::ClearNotice(sys.tk);
    sys.ReturnUnchanged = 0;
  }
  return deleted;
}

}  // namespace

void FollowCompaction(const core::System& sys, std::span<int> indexes) {
  for (int& index : indexes) index = IndexAfterCompaction(sys, index);
}

HeldFormsChoice ChooseFormsToDelete(core::System& sys) {
  HeldForms held;
  HeldFormsChoice choice;
  choice.key = HeldFormsList(sys, kDeleteFormsPage, held);
  for (std::size_t i = 0; i < held.copies.size() && i < held.CopyMarks.size(); ++i) {
    if (held.CopyMarks[i] == kCopyMarked) choice.marked.push_back(held.copies[i]);
  }
  return choice;
}

int DeleteMarkedForms(core::System& sys, std::span<const int> marked) {
  return DeleteMarked(sys, marked, {});
}

int DeleteForms(core::System& sys, const HeldFormsPicker& pick, std::span<int> followed) {
  if (!pick) return kDeleteListLeft;
  const HeldFormsChoice choice = pick(sys);
  if (choice.key != ui::key::kEnter) return kDeleteListLeft;
  DeleteMarked(sys, choice.marked, followed);
  return kDeleteListEntered;
}

std::function<bool(FormEditor&, int copyIndex)> DeleteFormsCommand(
    HeldFormsPicker pick, std::function<void(core::System&)> recalcReturn) {
  return [pick = std::move(pick), recalcReturn = std::move(recalcReturn)](FormEditor& editor, int copyIndex) {
    // A command run outside an open level follows the copy it was given.
    std::vector<int> single{copyIndex};
    std::vector<int>& followed = editor.OpenCopies.empty() ? single : editor.OpenCopies;
    if (DeleteForms(editor.sys, pick, followed) != kDeleteListEntered) return false;
    if (recalcReturn) recalcReturn(editor.sys);
    return followed.back() < 0;
  };
}

}  // namespace kelvra::entry
