// A return file named on the command line, loaded into a sub-command's session and saved
// back in its place, the way the screen program loads and saves returns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/session.h"

namespace kelvra::cli {

// A host path split for the program: the directory and the return's name (NAME of
// NAME.R93, upper case).
struct ReturnPath {
  std::string hostDirectory;
  std::string name;
};

// The path as a return: a plain name of one to eight characters with the extension .R93
// (either case). Nothing, with the reason in error, for any other name.
std::optional<ReturnPath> SplitReturnPath(const std::string& path, std::string& error);

// Why a command stops when the program's temporary work file could not take a copy: the
// disk it lies on is full, as a rule.
inline constexpr std::string_view kWorkFileFull = "the temporary work file cannot be written (is the disk full?)";

// True when the message the session shows says that the temporary work file failed.
bool ShowsWorkFileError(const Session& session);

// What a load or a save came to: an exit code and, when it is not 0, the reason.
struct FileOutcome {
  int exitCode = 0;
  std::string error;
};

// Clears the return in memory and loads the file: 0; 2 for a file that is not a return the
// program can read; 3 when the temporary work file cannot take its copies (kWorkFileFull),
// or when the file or its directory cannot be reached ("file not found" for
// a file that is not there; a FIFO, device or directory in its place is refused unopened).
FileOutcome LoadReturnFile(Session& session, const ReturnPath& path);

// Saves the return in memory as NAME.R93 in the directory it was loaded from, the old file
// kept as NAME.BAK: 0 (with what the save said, when it named a form it could not write), or
// 3 with the reason.
FileOutcome SaveReturnFile(Session& session, const ReturnPath& path);

// Why a save into the host directory failed: that it cannot be written in, when so, else the
// message the save left ("Return in use by another program.", ...).
std::string SaveFailure(Session& session, const std::string& hostDirectory);

}  // namespace kelvra::cli
