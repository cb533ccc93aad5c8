// Compiles the whole set of form and menu sources into the program's data files and the
// generated headers, checking what only the whole set shows (file names against contents,
// a FormType defined twice).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/formc/diagnostics.h"

namespace kelvra::formc {

struct SourceFile {
  std::string path;  // as named on the command line; errors cite it
  std::string text;
};

struct DataSetOutput {
  std::map<std::string, std::string> dataFiles;  // FIFORMS.S93, FI93.S93, FISCRNK.S93
  std::map<std::string, std::string> headers;    // file name in the forms header folder
};

inline constexpr const char* kCatalogueFile = "FIFORMS.S93";
inline constexpr const char* kFormScreenFile = "FI93.S93";

// The form screen file: 77 little-endian signed 32-bit offsets (slot k - 1 for FormType k;
// 0 for a type without a screen; the 77th 0), then each screen in FormType order.
std::string FormScreenFileBytes(const std::vector<std::pair<int, std::string>>& screensByType);

std::optional<DataSetOutput> CompileDataSet(const std::vector<SourceFile>& sources,
                                            Diagnostics& diags);

}  // namespace kelvra::formc
