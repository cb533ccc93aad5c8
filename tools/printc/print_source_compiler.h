// Compiles a print source (data/print/NN_stem.print) into the bytes of the form's print file
// (STEM.P93): sections per print mode, pages, the form's fixed text and where each field's
// value, check mark or keyword value goes; besides it the Graphic print file (GXSTEM.P93) and
// the laser overlays (NAME.HP) of the Data Only pages. Errors go to the diagnostics with file
// and line; compiling goes on after an error so that one run reports as many as it can.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tools/formc/diagnostics.h"

namespace kelvra::printc {

// What a print source may name of its form: the catalogue stem and the field numbers.
struct FormFields {
  std::string stem;                  // catalogue file stem, names the print file
  std::map<std::string, int> byName;    // field name -> number in the form's field table
  std::map<std::string, int> widthOf;   // field name -> printed width of its value (if known)
};

// A laser overlay and the line of the `merge` statement that names it.
struct Overlay {
  std::string bytes;
  int line = 0;
};

// Everything one print source compiles to.
struct PrintFiles {
  std::string printFile;     // STEM.P93: the Draft and Data Only sections
  std::string graphicFile;   // GXSTEM.P93: the Graphic section; empty when there is none
  std::map<std::string, Overlay> overlays;  // overlay name (without ".HP") -> its bytes
};

// The files of the source, or nothing when the source has errors.
std::optional<PrintFiles> CompilePrintFiles(std::string_view text, const std::string& file,
                                            const FormFields& form, formc::Diagnostics& diags);

// The bytes of the print file (STEM.P93) alone, or nothing when the source has errors.
std::optional<std::string> CompilePrintSource(std::string_view text, const std::string& file,
                                              const FormFields& form, formc::Diagnostics& diags);

}  // namespace kelvra::printc
