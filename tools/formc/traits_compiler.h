// Checks the traits the form sources declare against each other and against the compiled
// screens, and writes them as the program's tables: one traits record per FormType, the
// attachment table, the list order and the print order, and named FormType constants.
#pragma once

#include <string>
#include <vector>

#include "tools/formc/compiled_screen.h"
#include "tools/formc/diagnostics.h"
#include "tools/formc/screen_source.h"

namespace kelvra::formc {

struct TraitsUnit {
  std::string file;
  std::string stem;  // the catalogue stem, upper case
  char catalogueFlag = 'N';
  const ScreenSource* source = nullptr;
  const CompiledScreen* screen = nullptr;
};

inline constexpr const char* kFormTraitsHeader = "form_traits.h";
inline constexpr const char* kFormTypesHeader = "form_types.h";

struct TraitsHeaders {
  std::string traits;  // form_traits.h
  std::string types;   // form_types.h
};

// One unit per form source of the set (menus left out). Every refusal goes to diags; the
// headers are only meaningful when there is none.
TraitsHeaders CompileTraits(const std::vector<TraitsUnit>& units, Diagnostics& diags);

}  // namespace kelvra::formc
