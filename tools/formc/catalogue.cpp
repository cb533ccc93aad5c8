#include "tools/formc/catalogue.h"

#include <vector>

namespace kelvra::formc {

std::optional<CatalogueEntry> ParseCatalogueLine(std::string_view line, std::string& error) {
  for (const char c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
      error = "catalogue line must be printable ASCII";
      return std::nullopt;
    }
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (parts.size() < 5) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      error = "catalogue line needs five comma-ended fields (stem,name,flag,copies,title,)";
      return std::nullopt;
    }
    parts.emplace_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  if (start != line.size()) {
    error = "catalogue line has text after the fifth comma";
    return std::nullopt;
  }
  CatalogueEntry entry;
  entry.fileStem = parts[0];
  entry.displayName = parts[1];
  entry.title = parts[4];
  if (entry.fileStem.empty() || entry.fileStem.size() > kMaxStemLength ||
      entry.fileStem[0] < 'A' || entry.fileStem[0] > 'Z') {
    error = "file stem must be 1..8 characters starting with a letter";
    return std::nullopt;
  }
  for (const char c : entry.fileStem) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
      error = "file stem must be upper-case letters and digits";
      return std::nullopt;
    }
  }
  if (entry.displayName.empty() || entry.displayName.size() > kMaxDisplayNameLength) {
    error = "display name must be 1..16 characters";
    return std::nullopt;
  }
  if (parts[2] != "Y" && parts[2] != "N") {
    error = "class flag must be Y (worksheet) or N (form filed with the return)";
    return std::nullopt;
  }
  entry.flag = parts[2][0];
  const std::string& copies = parts[3];
  if (copies.empty() || copies.size() > 3 ||
      copies.find_first_not_of("0123456789") != std::string::npos || std::stoi(copies) > 255) {
    error = "maximum copies must be a decimal number 0..255";
    return std::nullopt;
  }
  entry.maxCopies = std::stoi(copies);
  if (entry.title.empty() || entry.title.size() > kMaxTitleLength) {
    error = "title must be 1..41 characters";
    return std::nullopt;
  }
  return entry;
}

std::string CatalogueFileText(
    const std::array<std::optional<std::string>, core::kFormTypeCount>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line ? *line : std::string(kEmptyCatalogueLine);
    out += '\n';
  }
  return out;
}

}  // namespace kelvra::formc
