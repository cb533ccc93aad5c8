// The adding-machine calculator the form editor opens over the current line ('+', or its
// menu): it starts from the line's amount, adds, subtracts, multiplies and divides with a
// memory, and on request hands back a result for the editor to paste into the line.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/amount.h"
#include "ui/entry_context.h"
#include "ui/screen_fields.h"
#include "ui/toolkit.h"

namespace kelvra::entry {

// The page of the menu screens that holds the calculator's fields (memory, result, the
// pending operator and the entry).
inline constexpr int kCalculatorPage = 7;

// Runs the calculator over field fieldIndex of the form type's screen, whose fields and values
// the editor's entry context reaches. A '$', 'X' or 'Z' line starts the entry with its amount.
// The menu screens in force must be the ones with the calculator's page.
//
// While it runs Num Lock is on (so the keypad types digits) and typed amounts are not rounded
// to dollars; the keyboard's shift state is given back on leaving. F9 ends it with the last
// calculated value, rounded to whole dollars when the editor's RoundToDollars is 'Y'; F10 and
// Esc end it with nothing. Nothing is returned either when the calculator's page is missing.
// The calculator draws over rows 8..20 and its key bar: the editor redraws its screen after.
std::optional<calc::Amount> RunCalculator(ui::Toolkit& tk, const ui::EntryContext& editor, std::uint8_t formType,
                                          int fieldIndex);

// Writes a saved calculator result into a line: a '$', 'X' or 'Z' line takes the cents, an 'N'
// line the whole dollars (cents / 100); any other line is left alone. 1 when it wrote.
int PasteCalculatorResult(ui::ValueRecords& records, const ui::FieldDef& field, calc::Amount value);

}  // namespace kelvra::entry
