#include "core/copy_delete.h"

#include "core/copy_clear.h"
#include "core/copy_parking.h"
#include "core/copy_selection.h"
#include "core/form_access.h"
#include "ui/field_value.h"

namespace kelvra::core {

namespace {

// A NextCopy value that no compaction moves.
constexpr std::uint8_t kFixedNextCopy = 255;

FormCopy& CopyAt(System& sys, int index) { return sys.store.copies[static_cast<std::size_t>(index)]; }

// The first other copy in use attached to the copy; 0 when there is none.
int FirstAttachedCopy(System& sys, int index) {
  const FormCopy& copy = CopyAt(sys, index);
  for (int i = 1; i <= sys.store.LastCopyIndex; ++i) {
    const FormCopy& other = CopyAt(sys, i);
    if (i != index && other.InUse() && other.ParentType == copy.CopyType &&
        other.ParentOrdinal == copy.Ordinal) {
      return i;
    }
  }
  return 0;
}

// The copy's type screen current and the copy live.
int MakeCopyLive(System& sys, std::uint8_t t, int index) {
  const int screen = sys.screens.MakeScreenCurrent(t);
  const int selected = IsMainFormType(t) ? 1 : SelectCopy(sys, t, index);
  return screen == 1 ? selected : 0;
}

// Zeroes the parent's numeric fields the copy hung from; texts and characters stay.
void ZeroParentFields(System& sys, const FormCopy& copy) {
  if (sys.screens.CurrentScreenType != copy.ParentType) return;
  const std::vector<ui::FieldDef>& fields = sys.screens.Form().fields.fields;
  for (const std::uint8_t f : {copy.ParentField, copy.ParentField2}) {
    if (f >= fields.size()) continue;
    const char type = ui::FieldTypeOf(fields[f]);
    if (type != 'A' && type != 'B' && type != 'Y') ui::WriteFieldNumber(sys.store, fields[f], 0);
  }
}

// Makes the head of t's chain live without parking the copy being deleted, whose cleared
// data is of no use. With no copy left, none is live.
int MakeHeadLive(System& sys, std::uint8_t t) {
  FormEntry& entry = sys.forms[t];
  const std::uint8_t head = entry.FirstCopy;
  if (head == 0 || entry.MaxCopies <= 1) {
    entry.CurrentCopy = head;
    return 1;
  }
  // Without t's screen the head can neither be cleared nor brought back.
  int result = sys.screens.MakeScreenCurrent(t);
  if (result == 1) {
    if (CopyAt(sys, head).SpillPos == kNeverParked) {
      ClearCopyData(sys, t);
    } else {
      result = RestoreCopy(sys, head);
    }
  }
  // After a failed restore no copy's data is in memory: none may be taken as live.
  entry.CurrentCopy = result == 1 ? head : 0;
  return result;
}

}  // namespace

int DeleteCopy(System& sys, int index, bool withTotals) {
  FormStore& store = sys.store;
  if (index < 1 || index > store.LastCopyIndex || !CopyAt(sys, index).InUse()) return 0;

  while (const int attached = FirstAttachedCopy(sys, index)) {
    if (DeleteCopy(sys, attached, withTotals) == 0) return 0;
  }

  const FormCopy copy = CopyAt(sys, index);
  const std::uint8_t t = copy.CopyType;
  if (MakeCopyLive(sys, t, index) == 0) return 0;
  ClearCopyData(sys, t);
  const int parentIndex = FindCopy(sys, copy.ParentType, copy.ParentOrdinal);
  if (MakeCopyLive(sys, copy.ParentType, parentIndex) == 0) return 0;

  if (withTotals) {
    if (store.publishedTotals.clear) store.publishedTotals.clear(t, copy.Ordinal);
    ZeroParentFields(sys, copy);
  }
  UnlinkCopy(sys, index);

  FieldStateArray& parentState = store.FieldStateOf(copy.ParentType);
  parentState[copy.ParentField] = 0;
  parentState[copy.ParentField2] = 0;
  FormEntry& entry = sys.forms[t];
  if (entry.CopyCount > 0) --entry.CopyCount;
  const int result = MakeHeadLive(sys, t);
  CopyAt(sys, index).CopyType = 0;
  return result;
}

void UnlinkCopy(System& sys, int index) {
  FormCopy& gone = CopyAt(sys, index);
  FormEntry& entry = sys.forms[gone.CopyType];
  const auto slot = static_cast<std::uint8_t>(index);
  const bool wasTail = gone.NextCopy == slot;

  if (entry.FirstCopy == slot) {
    entry.FirstCopy = wasTail ? 0 : gone.NextCopy;
    if (wasTail) entry.LastCopy = 0;
  } else {
    int before = entry.FirstCopy;
    for (int steps = 0; before != 0 && steps < static_cast<int>(kCopySlots); ++steps) {
      FormCopy& c = CopyAt(sys, before);
      if (c.NextCopy == slot) {
        c.NextCopy = wasTail ? static_cast<std::uint8_t>(before) : gone.NextCopy;
        if (wasTail) entry.LastCopy = static_cast<std::uint8_t>(before);
        break;
      }
      if (c.NextCopy == before) break;  // the tail, and the copy was not in the chain
      before = c.NextCopy;
    }
  }

  // Every later copy takes the number before it, and what hangs from it follows.
  int later = wasTail ? 0 : gone.NextCopy;
  for (int steps = 0; later != 0 && steps < static_cast<int>(kCopySlots); ++steps) {
    FormCopy& c = CopyAt(sys, later);
    const std::uint8_t ordinal = c.Ordinal;
    for (int i = 1; i <= sys.store.LastCopyIndex; ++i) {
      FormCopy& child = CopyAt(sys, i);
      if (child.InUse() && child.ParentType == c.CopyType && child.ParentOrdinal == ordinal) {
        --child.ParentOrdinal;
      }
    }
    --c.Ordinal;
    if (sys.store.publishedTotals.moveDown) sys.store.publishedTotals.moveDown(c.CopyType, ordinal);
    if (c.NextCopy == later) break;
    later = c.NextCopy;
  }
}

void CompactCopyTable(System& sys) {
  FormStore& store = sys.store;
  for (int k = 1; k <= store.LastCopyIndex;) {
    if (CopyAt(sys, k).InUse()) {
      ++k;
      continue;
    }
    for (int i = k; i < store.LastCopyIndex; ++i) CopyAt(sys, i) = CopyAt(sys, i + 1);
    CopyAt(sys, store.LastCopyIndex) = FormCopy{};
    --store.LastCopyIndex;
    const auto removed = static_cast<std::uint8_t>(k);
    for (int i = 0; i <= store.LastCopyIndex; ++i) {
      std::uint8_t& next = CopyAt(sys, i).NextCopy;
      if (next >= removed && next != kFixedNextCopy) --next;
    }
    for (FormEntry& entry : sys.forms) {
      for (std::uint8_t* link : {&entry.FirstCopy, &entry.LastCopy, &entry.CurrentCopy}) {
        if (*link >= removed) --*link;
      }
    }
  }

  for (int i = 1; i <= store.LastCopyIndex; ++i) {
    const FormCopy copy = CopyAt(sys, i);
    const int parentIndex = FindCopy(sys, copy.ParentType, copy.ParentOrdinal);
    PrepareFormAccess(sys, copy.ParentType);
    // Bytes written while another copy of the parent's type is live would mark that copy.
    if (SelectCopy(sys, copy.ParentType, parentIndex) == 0) continue;
    FieldStateArray& state = store.FieldStateOf(copy.ParentType);
    state[copy.ParentField] = static_cast<std::uint8_t>(i);
    state[copy.ParentField2] = static_cast<std::uint8_t>(i);
  }
}

}  // namespace kelvra::core
