// Who holds a return open: a short record the holder of a name's open lock writes beside the
// lock file, read by the others only to tell the preparer whom to ask. Locks through an open
// file description name no process, so the record says it: the program, its process, the
// user and the host. It holds nothing secret and decides nothing: a record left by a program
// that died is overwritten by the next holder, and one whose process is known to be gone
// (on this host) is not shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvra::platform {

// The host path of the record of the name beside the lock file: hidden, like the lock file.
std::string HolderRecordPath(const std::string& lockFile, std::string_view upperName);

// Writes this process's record at path, whole or not at all (a temporary name and a rename).
// False when it cannot be written (a read-only directory): the lock holds all the same.
bool WriteHolderRecord(const std::string& path);

// Removes the record at path; only its holder does it, while it still holds the lock.
void RemoveHolderRecord(const std::string& path);

// The holder the record at path names, as the preparer reads it ("alice@desk3"); nothing
// when there is no record, it is not one, or its process is gone.
std::optional<std::string> ReadHolderRecord(const std::string& path);

}  // namespace kelvra::platform
