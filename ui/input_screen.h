// The driver of non-form input screens (options, printer codes, directories and the like):
// field entry over one page's fields with the checks those screens make when a field is left.
#pragma once

#include <cstdint>

#include "ui/entry_context.h"
#include "ui/key_codes.h"
#include "ui/toolkit.h"

namespace kelvra::ui {

// Runs field entry over the form type's screen from the first enterable field of the page
// (skipped fields are never entered) until an exit key or FinishKey ends it, and returns that
// key. The caller has shown the page; moving to a field of another page clears rows 3..22
// and shows that page. F1, Alt-F1 and Alt-1 end the screen at once, without the field check;
// a field whose check fails is edited again. Returns 0 when the page has no field to enter.
// `startField`, when it is an enterable field of the page, is entered first instead.
KeyCode RunInputScreen(Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int page, int startField = -1);

// The check made when a field of an input screen is left, by its mask ("DIR" a directory,
// "TO" a directory other than the field before it) and by the set-up screen it is on. 1 when
// the value is accepted (a directory value may have been completed and stored back); 0 when
// refused, with its message shown.
int CheckInputField(Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int page, int fieldIndex);

}  // namespace kelvra::ui
