// Saving the return in memory under its name in the save directory, so that the old return
// is never lost: the new file is written under a temporary name (NAME.$ and two letters or
// digits) and committed to the disk, and only then takes the place of NAME.R93 in one step. A
// copy of the old file may be kept as NAME.BAK.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/system.h"

namespace kelvra::returns {

inline constexpr std::string_view kReturnExtension = ".R93";
inline constexpr std::string_view kSavingExtension = ".$$$";
inline constexpr std::string_view kBackupExtension = ".BAK";

// What the preparer answers when the return file exists already.
enum class ReplaceAnswer {
  kReplaceKeepingBackup,  // '1': the old file becomes the backup
  kReplaceWithoutBackup,  // '2'
  kDoNotSave,             // '3' or Esc
};
using ReplaceQuestion = std::function<ReplaceAnswer()>;

// The save directory as the paths are built from it: trailing blanks cut, and a bare drive
// ("A" or "A:") made its root ("A:\").
std::string SaveDirectoryPath(std::string_view directory);

// True for a return name that names a file in the save directory and nothing else: one to
// eight characters of a DOS name (blanks do not count), without a drive, a path separator or
// a dot, so it can neither leave the directory nor change the extension.
bool IsPlainReturnName(std::string_view name);

// Saves the return as CurrentReturnName in saveDirectory. When the return file exists,
// askReplace decides. The save then takes the return's write lock, so that saves of one
// return by programs side by side run one after the other, and is refused with "Return in
// use by another program." when another program has the return open for editing. The new
// file is written and committed under a temporary name of the save's own (NAME.$ and two
// letters or digits, created exclusively); only then is a copy of the old file made, under a
// second such name, to become NAME.BAK (when asked for), and the new one takes the name
// NAME.R93, so a failure or a crash at any moment leaves the old return or the new one whole
// there, and a backup whole or not at all. 1 when the return was saved; 0 when the preparer
// chose not to save or with the message shown: "Invalid filename" for a name that is not
// plain or a file that cannot be created, "Disk drive error" when the directory cannot be
// reached or the backup cannot be made, "Diskette error (probably full)" when the new file or
// the backup cannot be written whole (a full disk), the write's own failures. Then NAME.R93 is as it was.
// The temporary files never outlive the call (those of saves killed before are removed), and
// the copy and screen current before are current again afterwards.
[[nodiscard]] int SaveReturnFile(core::System& sys, std::string_view saveDirectory,
                   const ReplaceQuestion& askReplace);

// The screen program keeps the return it edits from being replaced by other programs: it
// holds the open lock of CurrentReturnName in the directory (when no other program holds it)
// until the return leaves memory. HoldReturnOpen takes it after a save under that name;
// ReadReturnForEditing runs read (the load) while it holds the name's write lock, so that no
// other program's save of the return comes between the reading and the lock, and takes the
// open lock when the load succeeded. The result is read's. Reading is never refused: a return
// another program holds open loads all the same, only its saves are refused.
void HoldReturnOpen(core::System& sys, std::string_view directory);
[[nodiscard]] int ReadReturnForEditing(core::System& sys, std::string_view directory,
                         const std::function<int(core::System&)>& read);

}  // namespace kelvra::returns
