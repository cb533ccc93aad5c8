// What the form editor draws around a form page: its key set on row 25, the heading on row 1
// (the form's name and the return's file name) and the page line on row 24.
#pragma once

#include <string_view>

#include "ui/toolkit.h"

namespace kelvra::entry {

inline constexpr int kHeadingRow = 1;
inline constexpr int kFileNameOpenColumn = 55;  // "[", the file name from 56, "]" at 64
inline constexpr int kPageLineRow = 24;
inline constexpr int kPageLineColumn = 69;      // "PG nn of n"

// The editor's function keys and exit keys, with paging between pages allowed.
void SetEditorKeySet(ui::Toolkit& tk);

// Row 1 in AttrBright: the form's name centred, the return's file name (8 characters)
// between "[" at column 55 and "]" at column 64.
void ShowEditorHeading(ui::Toolkit& tk, std::string_view formName, std::string_view returnName);

// Row 24 in AttrStatus: "PG ", the page in two columns, " of " and the page count.
void ShowPageLine(ui::Toolkit& tk, int page, int pageCount);

}  // namespace kelvra::entry
