// Showing the values of a screen page's fields, each by its type, with the markers of
// supported and overridden lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/entry_context.h"
#include "ui/toolkit.h"

namespace kelvra::ui {

// The mask of a set-up field that holds a colour number 0..15: its 0 shows as 0.
inline constexpr std::string_view kColourNumberMask = "0-15";

// Form types whose empty amounts show as underscores to be filled in.
inline constexpr std::uint8_t kUnderscoreAmountForms[] = {8, 9};

// The text a field shows for its current value, exactly the field's width.
std::string FieldDisplayText(const Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int page,
                             const FieldDef& field);

// Shows one field of a page: its marker three columns to its left ('*' a supporting form
// supplies the value, 'O' overridden) in AttrBright, and its text in AttrHot when highlighted,
// else AttrField.
void ShowField(Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int page, int fieldIndex);

// Shows every field of the page; with paintText the page's static text is painted first.
// Returns 1, or 0 when the screen's fields are not available or the page is outside them.
int ShowPageFields(Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int page, bool paintText);

}  // namespace kelvra::ui
