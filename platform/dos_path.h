// DOS paths as the logic writes them: an optional drive letter and colon, components split by
// backslashes (slashes are accepted too), "." and "..", names in any case, each drive with a
// current directory of its own. A path never climbs above its drive's root. Also the rules of
// 8.3 names and the wildcard matching of find-first.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_errors.h"

namespace kelvra::platform {

// A resolved path: drive 0 (A:) .. 25 (Z:) and the components below its root, as spelled.
struct DosPath {
  int drive = 2;
  std::vector<std::string> parts;

  bool IsRoot() const { return parts.empty(); }
  // "C:\TAX\SMITH.R93"; the root is "C:\".
  std::string Text() const;
  // The components joined by backslashes without drive or leading backslash ("TAX\SUB"), as
  // DOS reports a current directory.
  std::string DirectoryText() const;
  friend bool operator==(const DosPath&, const DosPath&) = default;
};

// The current drive and the current directory of every drive (upper-case components).
struct CurrentDirectories {
  int drive = 2;
  std::array<std::vector<std::string>, 26> dirs{};
};

struct ParsedPath {
  DosError error = DosError::kNone;
  DosPath path;
  bool ok() const { return error == DosError::kNone; }
};

// Resolves a DOS path against the current directories. Names are cut to 8.3 as DOS cuts them
// ("LONGFILENAME.TEXT" is "LONGFILE.TEX"). Errors: 15 for a drive that is no letter, 3 for an
// invalid name or a NUL byte. Wildcards are accepted only in the last component and only when
// asked for (find-first patterns).
ParsedPath ParseDosPath(std::string_view text, const CurrentDirectories& current,
                        bool wildcardsInLastPart = false);

// True for a name that is a valid 8.3 name as it stands: 1..8 name characters, optionally a
// dot and 1..3 more; any case; no wildcards, blanks, control or non-ASCII characters.
bool IsValidDosName(std::string_view name);

// Cuts a name to 8.3 the way DOS does and checks its characters; an empty result means the
// name is not acceptable. '*' and '?' pass only when wildcards are allowed.
std::string NormalizeDosName(std::string_view name, bool allowWildcards);

// ASCII upper case, as DOS stores names.
std::string UpperDosName(std::string_view name);

// Find-first matching with the DOS rules: the pattern and the name are compared as 8 + 3
// blank-padded fields, '?' matches any character (blank padding too), '*' fills the rest of
// its field with '?'. So "*.*" matches every name, "*.R93" every name with that extension,
// and "*" only names without an extension. Case does not matter.
bool MatchesDosPattern(std::string_view pattern, std::string_view name);

}  // namespace kelvra::platform
