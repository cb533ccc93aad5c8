// The form catalogue: one line per FormType of five comma-ended fields (file stem, display
// name, class flag, maximum copies, title), as the program reads it at start-up.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/form_type_range.h"

namespace kelvra::formc {

struct CatalogueEntry {
  std::string fileStem;     // DOS-safe, at most 8 characters; names the print file
  std::string displayName;  // short name in titles and lists
  char flag = 'N';          // 'N' official form filed with the return, 'Y' worksheet
  int maxCopies = 0;
  std::string title;        // shown on row 6 of the form pick list, columns 32..72
};

inline constexpr std::size_t kMaxStemLength = 8;
inline constexpr std::size_t kMaxDisplayNameLength = 16;
inline constexpr std::size_t kMaxTitleLength = 41;

// Checks a catalogue line as written in a source: exactly five comma-ended fields and
// nothing after the fifth comma, printable ASCII, a DOS-safe upper-case stem, a flag of
// 'Y' or 'N', copies 0..255 in decimal, a title that fits its place on the screen.
std::optional<CatalogueEntry> ParseCatalogueLine(std::string_view line, std::string& error);

// The line a FormType without a source gets: every field empty but the flag 'N' and the
// copies 0, so that the reader sees five fields. FormType 0 (the menu screens) gets it too.
inline constexpr std::string_view kEmptyCatalogueLine = ",,N,0,,";

// The catalogue file: one LF-ended line per FormType 0..76, in FormType order.
std::string CatalogueFileText(
    const std::array<std::optional<std::string>, core::kFormTypeCount>& lines);

}  // namespace kelvra::formc
