// Writes a compiled screen in the stored format of the screen files: per page a page break
// ('-' and the page number), its text lines (row, column, kind, text, 0xFF) and its fields
// (row, column, kind, length byte, then 0xFF, or the supporting type and 0xFF, or the
// supporting type, the label and 0xFF), the whole screen ended by '~'.
#pragma once

#include <string>

#include "tools/formc/compiled_screen.h"

namespace kelvra::formc {

inline constexpr char kPageBreak = '-';
inline constexpr char kScreenEnd = '~';
inline constexpr int kTextKind = 10;     // 'T': a text line
inline constexpr int kHotTextKind = 11;  // 'M': a hot-key (menu item) line

std::string EncodeScreen(const CompiledScreen& screen);

}  // namespace kelvra::formc
