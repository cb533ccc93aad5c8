#include "core/copy_add.h"

#include "core/attach_search.h"
#include "core/copy_clear.h"
#include "core/copy_selection.h"
#include "core/form_access.h"
#include "ui/messages.h"

namespace kelvra::core {

namespace {

// The parent's screen current and the parent the live copy of its type, so that its label
// names the line and its state bytes are the ones that get the attachment.
int MakeParentLive(System& sys, int parentIndex) {
  const std::uint8_t parentType = sys.store.copies[static_cast<std::size_t>(parentIndex)].CopyType;
  // Without its screen the parent's label and state bytes are not at hand.
  if (sys.screens.MakeScreenCurrent(parentType) != 1) return 0;
  if (IsMainFormType(parentType)) return 1;
  return SelectCopy(sys, parentType, parentIndex);
}

std::string_view LabelOf(System& sys, std::uint8_t parentType, std::uint8_t field) {
  if (sys.screens.CurrentScreenType != parentType) return {};
  const std::vector<ui::FieldDef>& fields = sys.screens.Form().fields.fields;
  if (field >= fields.size() || !fields[field].FieldLabel) return {};
  return *fields[field].FieldLabel;
}

int AddCopy(System& sys, std::uint8_t t, int parentIndex, std::uint8_t field, std::uint8_t field2,
            bool byEngine) {
  FormStore& store = sys.store;
  if (t == 0 || t >= kFormTypeCount || parentIndex < 0 || parentIndex > store.LastCopyIndex) {
    return kCopyRefused;
  }
  const FormCopy& parent = store.copies[static_cast<std::size_t>(parentIndex)];
  if (!parent.InUse()) return kCopyRefused;
  const bool full = store.LastCopyIndex >= kLastCopySlot;
  const bool deep = parent.Level >= kDeepestParentLevel;
  if (full || deep) {
    // When both hold, the last check's message is the one shown.
    if (!byEngine) ui::ShowMessage(sys.tk, deep ? ui::msg::kCantChainMoreForms : ui::msg::kCantSupportMoreForms);
    return kCopyRefused;
  }
  if (MakeParentLive(sys, parentIndex) == 0) return 0;

  const int n = ++store.LastCopyIndex;
  const auto slot = static_cast<std::uint8_t>(n);
  FormEntry& entry = sys.forms[t];
  FormCopy& copy = store.copies[slot];
  copy = FormCopy{};
  copy.CopyType = t;
  copy.Ordinal = ++entry.CopyCount;
  copy.ParentType = parent.CopyType;
  copy.ParentOrdinal = parent.Ordinal;
  copy.ParentField = field;
  copy.ParentField2 = field2;
  copy.SetParentLine(LabelOf(sys, parent.CopyType, field));
  copy.NextCopy = slot;
  copy.Level = static_cast<std::uint8_t>(parent.Level + 1);
  copy.BlankDescription();
  copy.SpillPos = kNeverParked;

  FieldStateArray& state = store.FieldStateOf(parent.CopyType);
  state[field2] = slot;
  if (byEngine) state[field] = slot;

  if (entry.LastCopy != 0) store.copies[entry.LastCopy].NextCopy = slot;
  if (copy.Ordinal == 1) entry.FirstCopy = slot;
  entry.LastCopy = slot;
  return n;
}

}  // namespace

int AddFormCopy(System& sys, std::uint8_t t, int parentIndex, std::uint8_t parentField,
                std::uint8_t parentField2) {
  return AddCopy(sys, t, parentIndex, parentField, parentField2, false);
}

int AddEngineCopy(System& sys, std::uint8_t t) {
  // A form without a screen could be neither shown, edited nor saved.
  if (t >= kFormTypeCount || sys.forms[t].ScreenOffset == 0) return kCopyRefused;
  const std::optional<Attachment> at = FindAttachment(t, sys.store.copies[0].CopyType);
  if (!at) return kCopyRefused;

  const std::uint8_t shownType = sys.screens.CurrentScreenType;
  const std::uint8_t shownCopy = shownType != 0 ? sys.forms[shownType].CurrentCopy : 0;

  if (!IsMainFormType(at->parentType) && sys.forms[at->parentType].CopyCount == 0) {
    if (AddEngineCopy(sys, at->parentType) <= 0) return kCopyRefused;
  }
  const int parentIndex = FindCopy(sys, at->parentType, 1);
  const int n = AddCopy(sys, t, parentIndex, at->field, at->field2, true);
  if (n <= 0) return n;

  // The new copy live with empty data; when it cannot be made live the store has said so,
  // and the copy starts empty the first time it is (it was never parked).
  if (ShowCopy(sys, t, n) == 1) {
    SwapInForm(sys, t);
    ClearCopyData(sys, t);
  }

  if (shownType != 0) {
    if (shownCopy != 0 || IsMainFormType(shownType)) {
      ShowCopy(sys, shownType, shownCopy);
    } else {
      ShowScreen(sys, shownType);
    }
  }
  return n;
}

}  // namespace kelvra::core
