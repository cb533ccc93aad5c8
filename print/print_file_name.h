// The name of a form's print file, which the print compiler writes and the interpreter opens.
#pragma once

#include <string>
#include <string_view>

namespace kelvra::print {

// "GX" (Graphic sections only), the catalogue stem, ".P93".
inline std::string PrintFileName(std::string_view stem, char wantedSection) {
  std::string name = wantedSection == '4' ? "GX" : "";
  name += stem;
  name += ".P93";
  return name;
}

}  // namespace kelvra::print
