// The list of the saved returns of a directory that every function working on return files
// picks from: read with find-first/find-next, sorted by the preparer's sort setting, and kept
// in memory between uses while nothing has changed the directory.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/system.h"

namespace kelvra::returns {

inline constexpr std::size_t kMaxReturnEntries = 500;
inline constexpr std::size_t kReturnNameChars = 8;

// The marks of a list's entries, one a entry: blank, the check mark, or the digits '1' and '2'
// where a list offers two kinds of mark.
inline constexpr std::uint8_t kUnmarked = ' ';
inline constexpr std::uint8_t kCheckMark = 251;
using ReturnMarks = std::array<std::uint8_t, kMaxReturnEntries>;

struct ReturnEntry {
  std::string name;  // the file name up to its '.', at most eight characters
  std::uint16_t date = 0;  // the DOS date and time words of the file
  std::uint16_t time = 0;
  friend bool operator==(const ReturnEntry&, const ReturnEntry&) = default;
};

struct ReturnList {
  std::vector<ReturnEntry> entries;  // at most kMaxReturnEntries
  // Where the entries were read from: a list is reused only for the same directory and kind
  // of file, since the lists of returns and of backups share their names.
  std::string directory;
  std::string extension;
  int ReturnCount() const { return static_cast<int>(entries.size()); }
};

// True for a name a return file can have inside its directory: one to eight characters, none
// of them a blank, a path or drive separator, a dot or a wildcard.
bool IsListedReturnName(std::string_view name);

// The path of a listed return's file: directory, name and extension joined by the path rule
// of the program's files. Nothing when the name is not a plain name, so that a path built from
// the list never leaves its directory.
std::optional<std::string> ReturnFilePath(std::string_view directory, std::string_view name,
                                          std::string_view extension);

// "MM-DD-YY" of a DOS date word (the year field counts from 1980) and "HH:MM" of a time word.
std::string DateText(std::uint16_t date);
std::string TimeText(std::uint16_t time);

// Whether entry a must stand before entry b under a sort order: '2' by name, byte by byte;
// '3' by date then time, oldest first; '4' newest first. Order '1' keeps the directory's
// order (never true).
bool ComesBefore(const ReturnEntry& a, const ReturnEntry& b, char order);

// Reads the files "*" + extension of the directory into the list (unless the list in memory
// is still good: the same directory and extension, not marked stale, and its first file is
// still there) and
// sorts them by the sort setting. Shows "No tax returns found on data drive/path" when there
// are none, "Max number of returns listed" when the list is full and "Disk drive error" after
// a critical error. Returns the number of entries.
int ReadDirectory(core::System& sys, ReturnList& list, std::string_view directory, std::string_view extension);

}  // namespace kelvra::returns
