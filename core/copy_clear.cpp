#include "core/copy_clear.h"

#include <algorithm>
#include <span>

#include "core/copy_selection.h"
#include "forms/form_traits.h"
#include "ui/field_value.h"

namespace kelvra::core {

namespace {

// The type whose record a type's data lies in, and that is cleared through first.
std::uint8_t LayoutOwnerOf(std::uint8_t t) { return forms::kFormTraits[t].sharesRecordOf; }

// Worksheet views show what the calculation published; they hold nothing of their own.
bool HasNothingToClear(std::uint8_t t) { return forms::kFormTraits[t].setUp == forms::SetUpKind::kWorksheetView; }

// The fields of t's screen, which must be the current one: another type's fields would
// clear that type's values.
void ClearFields(System& sys, std::uint8_t t) {
  sys.store.FieldStateOf(t).fill(0);
  if (sys.screens.CurrentScreenType != t) return;
  // A load clears every field of every copy: each record is asked for once.
  ui::FieldBytes values(sys.store);
  for (const ui::FieldDef& field : sys.screens.Form().fields.fields) {
    const std::span<std::uint8_t> bytes = values.Of(field);
    if (bytes.empty()) continue;
    switch (ui::FieldTypeOf(field)) {
      case 'A':  // blanks over the length, then the NUL
        std::fill(bytes.begin(), bytes.end() - 1, std::uint8_t{' '});
        bytes.back() = 0;
        break;
      case 'B':
      case 'Y': bytes[0] = ' '; break;
      default: std::fill(bytes.begin(), bytes.end(), std::uint8_t{0}); break;
    }
  }
}

}  // namespace

void ClearCopyData(System& sys, std::uint8_t t) {
  if (t == 0 || t >= kFormTypeCount || HasNothingToClear(t)) return;
  if (const std::uint8_t owner = LayoutOwnerOf(t); owner != 0) {
    // Only a current screen's fields are cleared (ClearFields checks): a screen that cannot
    // be read leaves its values, and the store has said so.
    ShowScreen(sys, owner);
    ClearFields(sys, owner);
    sys.forms[owner].CopyCount = 0;
    // The working record now holds t's (empty) data; no swap may put the owner's back.
    if (!IsMainFormType(owner)) sys.store.SwappedInType = t;
    ShowScreen(sys, t);
  }
  ClearFields(sys, t);
}

}  // namespace kelvra::core
