// Files that a program makes for itself beside other programs on one directory: a name out of
// a small family (TEMP!K7Q.S93, SMITH.$K7) created exclusively, so that no two programs ever
// write into one file, and no file already there is taken over.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/dos_files.h"

namespace kelvra::platform {

// Letters and digits for the varying part of a name: digit i of n in base 36, i from 0.
char NameDigit(std::uint32_t n, int i);

struct UniqueFile {
  DosError error = DosError::kNone;
  std::string path;  // the DOS path of the file made, left empty and closed
  bool ok() const { return error == DosError::kNone; }
};

// Creates, exclusively, the file pathFor(n) for one n of 0..count-1, trying them from a point
// that differs for each process and each call; a name already taken is passed over. The first
// other failure ends the search with its error, and so does a family with no name left
// (kFileExists).
UniqueFile CreateUniqueFile(DosFileSystem& fs, std::uint32_t count,
                            const std::function<std::string(std::uint32_t)>& pathFor);

}  // namespace kelvra::platform
