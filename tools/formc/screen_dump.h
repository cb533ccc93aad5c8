// Prints a screen read back from a screen file in the notation of the sources: pages, boxes,
// text lines with row, column, colour class and hot-key mark, fields with their place and
// width, and a fields section with class, supporting type, label and bits. Fields are named
// F0, F1, ... by number, since the file keeps no names. For a screen that formc wrote, the
// dump compiles back to the same bytes.
#pragma once

#include <optional>
#include <string>

#include "tools/formc/screen_decoder.h"

namespace kelvra::formc {

struct DumpHeader {
  bool isMenu = false;
  int formType = 0;
  int menuNumber = 0;
  std::optional<std::string> catalogue;  // the form's catalogue line, when known
  // A form that binds its fields by a routine of its own rather than the generic rule: the
  // file keeps no places, so its fields are dumped as at=none.
  bool ownLayout = false;
};

std::string DumpScreen(const DecodedScreen& screen, const DumpHeader& header);

}  // namespace kelvra::formc
