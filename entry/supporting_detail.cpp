#include "entry/supporting_detail.h"

#include <algorithm>
#include <vector>

#include "core/copy_add.h"
#include "core/copy_selection.h"
#include "forms/f1040_fields.h"
#include "forms/f1040a_fields.h"
#include "forms/f1040ez_fields.h"
#include "forms/form_traits.h"
#include "forms/w2_fields.h"
#include "entry/copy_create.h"
#include "ui/field_value.h"
#include "ui/messages.h"
#include "ui/screen_text.h"
#include "ui/video.h"

namespace kelvra::entry {

namespace {

// The parent's screen current and the parent copy live, so that its fields and state bytes
// are the copy's own. Null when the screen cannot be had.
const ui::FieldDef* ParentLine(core::System& sys, int parentIndex, int fieldIndex) {
  const std::uint8_t parentType = sys.store.copies[static_cast<std::size_t>(parentIndex)].CopyType;
  if (sys.screens.MakeScreenCurrent(parentType) != 1) return nullptr;
  if (!core::IsMainFormType(parentType) && core::SelectCopy(sys, parentType, parentIndex) != 1) return nullptr;
  const std::vector<ui::FieldDef>& fields = sys.screens.Form().fields.fields;
  if (fieldIndex < 0 || static_cast<std::size_t>(fieldIndex) >= fields.size()) return nullptr;
  return &fields[static_cast<std::size_t>(fieldIndex)];
}

// The main form's line of the spouse's wages, where W-2s of the spouse hang.
bool IsSpouseWagesLine(std::uint8_t mainType, int fieldIndex) {
  switch (mainType) {
    case forms::f1040::kFormType: return fieldIndex == forms::f1040::L7_SPOUSE_WAGES;
    case forms::f1040a::kFormType: return fieldIndex == forms::f1040a::L7_SPOUSE_WAGES;
    case forms::f1040ez::kFormType: return fieldIndex == forms::f1040ez::L2_SPOUSE_WAGES;
    default: return false;
  }
}

// A W-2 opened from the spouse's wages line whose employee is not yet given is the spouse's:
// it starts as employee 2 (the editor would make it the taxpayer's, 1).
void StartOnTheSpousesLine(core::System& sys, int copyIndex, int parentIndex, int fieldIndex) {
  if (parentIndex != 0 || !IsSpouseWagesLine(sys.store.copies[0].CopyType, fieldIndex)) return;
  if (sys.store.copies[static_cast<std::size_t>(copyIndex)].CopyType != forms::w2::kFormType) return;
  if (sys.screens.MakeScreenCurrent(forms::w2::kFormType) != 1 ||
      core::SelectCopy(sys, forms::w2::kFormType, copyIndex) != 1) {
    return;
  }
  const std::vector<ui::FieldDef>& fields = sys.screens.Form().fields.fields;
  if (fields.size() <= forms::w2::OWNER) return;
  const ui::FieldDef& owner = fields[forms::w2::OWNER];
  const std::int32_t given = ui::ReadFieldNumber(sys.store, owner);
  if (given == 0 || given == ' ') ui::WriteFieldNumber(sys.store, owner, '2');
}

// The copies of s attached to this line of this parent copy, in chain order.
std::vector<int> CopiesOnLine(const core::System& sys, std::uint8_t s, int parentIndex, int fieldIndex) {
  const core::FormCopy& parent = sys.store.copies[static_cast<std::size_t>(parentIndex)];
  std::vector<int> found;
  int at = sys.forms[s].FirstCopy;
  for (int steps = 0; at != 0 && steps < sys.forms[s].CopyCount; ++steps) {
    const core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(at)];
    if (copy.ParentType == parent.CopyType && copy.ParentOrdinal == parent.Ordinal &&
        (copy.ParentField == fieldIndex || copy.ParentField2 == fieldIndex)) {
      found.push_back(at);
    }
    if (copy.NextCopy == at) break;
    at = copy.NextCopy;
  }
  return found;
}

int Open(core::System& sys, CopyListMemory& memory, int parentIndex, int fieldIndex, std::uint8_t s) {
  const core::FormEntry& entry = sys.forms[s];
  if (IsStatementForm(s) && entry.CopyCount >= entry.MaxCopies) {
    ui::ShowMessage(sys.tk, ui::msg::kMaxCopiesInUse);
    return -1;
  }
  if (IsStatementForm(s) || entry.MaxCopies <= 1) {
    const std::uint8_t parentType = sys.store.copies[static_cast<std::size_t>(parentIndex)].CopyType;
    const int attached = sys.store.FieldStateOf(parentType)[static_cast<std::size_t>(fieldIndex)] & core::kAttachedCopyBits;
    if (attached != 0 && attached <= sys.store.LastCopyIndex &&
        sys.store.copies[static_cast<std::size_t>(attached)].CopyType == s) {
      return attached;
    }
    // A form of one copy that the return holds already is that copy, wherever it hangs.
    if (!IsStatementForm(s) && entry.CopyCount > 0 && entry.FirstCopy != 0) return entry.FirstCopy;
    return CreateCopy(sys, s, parentIndex, fieldIndex);
  }
  if (entry.ScreenOffset == 0) {
    ui::ShowMessage(sys.tk, ui::msg::kFormNotAvailable);
    return -2;
  }
  const std::vector<int> copies = CopiesOnLine(sys, s, parentIndex, fieldIndex);
  const int free = std::max(0, static_cast<int>(entry.MaxCopies) - static_cast<int>(entry.CopyCount));
  return ChooseCopy(sys, memory, s, parentIndex, fieldIndex, copies, static_cast<int>(copies.size()) + free);
}

}  // namespace

bool IsStatementForm(std::uint8_t t) { return t < forms::kFormTraits.size() && forms::kFormTraits[t].onePerLine; }

int OpenSupportingDetail(core::System& sys, CopyListMemory& memory, int parentIndex, int fieldIndex) {
  if (parentIndex < 0 || parentIndex > sys.store.LastCopyIndex) return -2;
  const ui::FieldDef* line = ParentLine(sys, parentIndex, fieldIndex);
  if (line == nullptr || line->FieldExtra == 0 || line->FieldExtra >= core::kFormTypeCount) {
    ui::ShowMessage(sys.tk, ui::msg::kNoSupportingDetail);
    return -2;
  }
  const std::uint8_t s = line->FieldExtra;
  const std::string label = line->FieldLabel.value_or("");
  const int chosen = Open(sys, memory, parentIndex, fieldIndex, s);
  if (chosen > 0) StartOnTheSpousesLine(sys, chosen, parentIndex, fieldIndex);
  // The list and the new copy may have made other screens current.
  ParentLine(sys, parentIndex, fieldIndex);
  if (chosen > 0) sys.store.copies[static_cast<std::size_t>(chosen)].SetParentLine(label);
  return chosen;
}

void SupportingDetail(FormEditor& editor, CopyListMemory& memory, int parentIndex, int fieldIndex) {
  core::System& sys = editor.sys;
  if (fieldIndex < 0) return;
  const core::FormCopy parent = sys.store.copies[static_cast<std::size_t>(parentIndex)];
  for (;;) {
    if (editor.commands.RecalcChain) editor.commands.RecalcChain(sys, parentIndex);
    if (editor.commands.DescribeCopy) editor.commands.DescribeCopy(sys, parentIndex);
    const int lastBefore = sys.store.LastCopyIndex;
    const int chosen = OpenSupportingDetail(sys, memory, parentIndex, fieldIndex);
    if (chosen <= 0) return;
    const std::uint8_t s = sys.store.copies[static_cast<std::size_t>(chosen)].CopyType;
    editor.OpenedAfresh = chosen > lastBefore;
    if (editor.EditForm(chosen) == 1) return;
    // The copy list comes back for the next copy while the form may get more of them, and
    // while the line's copy is still where it was (deleting forms moves copies).
    const core::FormCopy& now = sys.store.copies[static_cast<std::size_t>(parentIndex)];
    if (now.CopyType != parent.CopyType || now.Ordinal != parent.Ordinal) return;
    const core::FormEntry& entry = sys.forms[s];
    if (IsStatementForm(s) || entry.MaxCopies <= 1 || entry.CopyCount >= entry.MaxCopies) return;
    // The copy just left gives way to the common frame under the list.
    sys.tk.CurrentAttr = sys.tk.roles.AttrBlank;
    ui::ClearRect(sys.tk, 1, 1, 23, 80);
    ui::PaintScreenText(sys.tk, 0, 1);
  }
}

}  // namespace kelvra::entry
