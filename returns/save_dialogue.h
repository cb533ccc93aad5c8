// The dialogue the form editor's save key opens: the preparer sees where the return goes,
// under which name and with which description, may change them, and saves.
#pragma once

#include "core/system.h"
#include "returns/return_save.h"

namespace kelvra::returns {

// The menu pages of the dialogue and of the question asked when the return file exists.
inline constexpr int kSaveDialoguePage = 4;
inline constexpr int kReplaceQuestionPage = 5;

// Shows the save directory (the data directory each time it opens), CurrentReturnName and
// ReturnDescription for editing. F2 or '+' saves them to the directory, asking first when a
// return of that name is there; a failed save keeps the preparer in the dialogue. Esc or F10
// leaves without saving; other keys beep. The key set in force when it opened is in force
// again when it ends. 1 when the return was saved (the return list is marked stale when it
// was saved under another name), 0 when the preparer left without saving.
int SaveDialogue(core::System& sys);

// The question of an existing return file: '1' replace and keep a backup, '2' replace, '3'
// or Esc do not save; other keys beep. What was under the question is shown again.
ReplaceAnswer AskToReplace(core::System& sys);

}  // namespace kelvra::returns
