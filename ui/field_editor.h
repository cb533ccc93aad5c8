// The line editor every typed value goes through: one field of the current screen page is
// edited in place on the screen, and the typed text is stored as the field's value by type.
#pragma once

#include <cstdint>

#include "ui/entry_context.h"
#include "ui/toolkit.h"

namespace kelvra::ui {

// Fields this wide scroll their cursor with Tab, Shift-Tab, Home and End, and a first typed
// character does not clear them.
inline constexpr int kWideFieldWidth = 30;

// Edits field fieldIndex of the form type's screen, starting from the text its cells show.
// Returns the key that ended the edit: a navigation key (Tab, Enter, Shift-Tab, Home, Up,
// End, Down; PgUp and PgDn while paging is allowed), Tab after typing the last position with
// AutoAdvance 'Y', or the negated code of an exit key. When anything was changed the
// return's unchanged mark is cleared and the text is stored as the field's value. Returns 0
// when the field does not exist.
int EditField(Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int fieldIndex);

}  // namespace kelvra::ui
