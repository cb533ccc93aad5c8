// A form's print file: the bytes that describe its pages, their names, where they are looked
// for, and a bounded reader over them that never reads past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "print/print_file_name.h"

namespace kelvra::platform {
class DosFileSystem;
}

namespace kelvra::print {

// A section starts with '/', '/' and its mode character.
inline constexpr std::uint8_t kSectionMark = '/';
// Operand texts of keywords and markers end with this byte.
inline constexpr std::uint8_t kTextEnd = '*';

// The whole contents of the file at a DOS path, or nothing when it cannot be read.
using FileLookup = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view path)>;

// Reads whole files through the program's DOS file system.
FileLookup DosFileLookup(platform::DosFileSystem& files);

// The first of the places (each a directory prefix, "" for the current directory, in order)
// that holds the named file.
std::optional<std::vector<std::uint8_t>> FindFile(const FileLookup& lookup, std::string_view name,
                                                  std::span<const std::string_view> places);

// A print file is looked for in the current directory, then on the program disk.
std::optional<std::vector<std::uint8_t>> OpenPrintFile(const FileLookup& lookup,
                                                       std::string_view name);

// Reads a print file byte by byte; every read past the end gives nothing.
class PrintFileReader {
 public:
  explicit PrintFileReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::optional<std::uint8_t> Next();
  std::optional<std::uint8_t> Peek() const;
  std::size_t Position() const { return pos_; }
  void Seek(std::size_t pos) { pos_ = pos < bytes_.size() ? pos : bytes_.size(); }
  // The bytes up to the next '*', which is consumed; at the end of the file what was read.
  std::string ReadText();

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace kelvra::print
