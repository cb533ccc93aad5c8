// The file utilities: copying, moving and deleting saved returns and putting back the backup
// a save left. They work on the files only, never on the return in memory, and pick the
// returns from the directory list.
#pragma once

#include "core/system.h"
#include "returns/return_list.h"

namespace kelvra::returns {

inline constexpr int kFileUtilitiesPage = 14;
inline constexpr int kCopyDirectoriesPage = 15;

enum class CopyKind { kCopy, kMove };

// The menu of the four utilities, until Esc, Q or F10.
void FileUtilitiesMenu(core::System& sys, ReturnList& list);

// Deletes the returns marked in the list of the data directory, after one question.
void DeleteReturns(core::System& sys, ReturnList& list);

// For each backup marked in the list of the data directory's backups: the return's file is
// deleted and the backup takes its name. No question is asked.
void RestoreBackups(core::System& sys, ReturnList& list);

// Asks for the directory to copy from and the one to copy to, and copies (or moves) the
// returns marked in the list of the first. A failed copy leaves its source in place.
void CopyReturns(core::System& sys, ReturnList& list, CopyKind kind);

}  // namespace kelvra::returns
