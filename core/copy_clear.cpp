#include "core/copy_clear.h"

#include "ui/field_value.h"

namespace kelvra::core {

namespace {

// The type whose line-data layout a type borrows, and that is cleared through first.
std::uint8_t LayoutOwnerOf(std::uint8_t t) {
  switch (t) {
    case 2: return 1;
    case 38: return 4;
    case 39: return 18;
    case 40: return 13;
    default: return 0;
  }
}

bool HasNothingToClear(std::uint8_t t) { return t == 49 || t == 50 || t == 51; }

// The fields of t's screen, which must be the current one: another type's fields would
// clear that type's values.
void ClearFields(System& sys, std::uint8_t t) {
  sys.store.FieldStateOf(t).fill(0);
  if (sys.screens.CurrentScreenType != t) return;
  for (const ui::FieldDef& field : sys.screens.Form().fields.fields) {
    switch (ui::FieldTypeOf(field)) {
      case 'A': ui::WriteFieldText(sys.store, field, ""); break;
      case 'B':
      case 'Y': ui::WriteFieldNumber(sys.store, field, ' '); break;
      default: ui::WriteFieldNumber(sys.store, field, 0); break;
    }
  }
}

}  // namespace

void ClearCopyData(System& sys, std::uint8_t t) {
  if (t == 0 || t >= kFormTypeCount || HasNothingToClear(t)) return;
  if (const std::uint8_t owner = LayoutOwnerOf(t); owner != 0) {
    sys.screens.MakeScreenCurrent(owner);
    ClearFields(sys, owner);
    sys.forms[owner].CopyCount = 0;
    // The working record now holds t's (empty) data; no swap may put the owner's back.
    if (owner != 1) sys.store.SwappedInType = t;
    sys.screens.MakeScreenCurrent(t);
  }
  ClearFields(sys, t);
}

}  // namespace kelvra::core
