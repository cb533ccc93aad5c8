#include "print/print_file.h"

#include <array>

#include "platform/dos_files.h"

namespace kelvra::print {

FileLookup DosFileLookup(platform::DosFileSystem& files) {
  return [&files](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
    const platform::DosResult opened = files.Open(path, platform::DosAccess::kRead);
    if (!opened) return std::nullopt;
    const int handle = static_cast<int>(opened.value);
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 4096> chunk{};
    for (;;) {
      const platform::DosResult got = files.Read(handle, chunk);
      if (!got || got.value == 0) break;
      bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got.value);
    }
    files.Close(handle);
    return bytes;
  };
}

std::optional<std::vector<std::uint8_t>> FindFile(const FileLookup& lookup, std::string_view name,
                                                  std::span<const std::string_view> places) {
  if (!lookup) return std::nullopt;
  for (std::string_view place : places) {
    std::string path(place);
    path += name;
    if (auto bytes = lookup(path)) return bytes;
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> OpenPrintFile(const FileLookup& lookup,
                                                       std::string_view name) {
  static constexpr std::array<std::string_view, 2> kPlaces{"", "B:"};
  return FindFile(lookup, name, kPlaces);
}

std::optional<std::uint8_t> PrintFileReader::Next() {
  if (AtEnd()) return std::nullopt;
  return bytes_[pos_++];
}

std::optional<std::uint8_t> PrintFileReader::Peek() const {
  if (AtEnd()) return std::nullopt;
  return bytes_[pos_];
}

std::string PrintFileReader::ReadText() {
  std::string text;
  while (auto b = Next()) {
    if (*b == kTextEnd) break;
    text.push_back(static_cast<char>(*b));
  }
  return text;
}

}  // namespace kelvra::print
