// Deleting forms from the return: the preparer marks copies in the list of the return's
// forms and confirms; the form store then removes each marked copy with every copy attached
// to it, and the copy table closes its gaps.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/system.h"
#include "entry/editor_commands.h"
#include "ui/key_codes.h"

namespace kelvra::entry {

// DeleteForms' results.
inline constexpr int kDeleteListLeft = -2;     // the list was left with Esc or F10
inline constexpr int kDeleteListEntered = -1;  // it ended with Enter, whatever was deleted

inline constexpr std::string_view kDeleteQuestion = "Are you sure you want to delete?";
inline constexpr std::string_view kDeletingNotice = "Deleting forms...";

// What the list of the return's forms gave back: the key that ended it, and the copy index
// of every marked entry, in list order.
struct HeldFormsChoice {
  ui::KeyCode key = 0;
  std::vector<int> marked;
};
// Shows the list of the return's forms on its page for deleting and lets the preparer mark
// entries.
using HeldFormsPicker = std::function<HeldFormsChoice(core::System&)>;

// The list of the return's forms on its page for deleting, as the preparer leaves it.
HeldFormsChoice ChooseFormsToDelete(core::System& sys);

// Deletes the marked copies once the preparer confirms; 0 when the main form is among them
// (refused with its message) or nothing is marked, else the number of marked copies deleted
// (a copy that went with a copy before it in the list is passed over). A copy attached to a
// deleted one goes with it.
int DeleteMarkedForms(core::System& sys, std::span<const int> marked);

// Copy indexes the caller holds, moved to where their copies will stand once the table's free
// slots are closed up (-1 for a copy whose slot is free). Called before CompactCopyTable.
void FollowCompaction(const core::System& sys, std::span<int> indexes);

// The list, then the deletion of what was marked in it. kDeleteListLeft or
// kDeleteListEntered. `followed` are copy indexes the caller holds: afterwards each is its
// copy's index in the closed-up table, or -1 when the copy was deleted.
int DeleteForms(core::System& sys, const HeldFormsPicker& pick, std::span<int> followed);

// Alt-D of the form editor: the deletion, then the whole return recalculated when the list
// ended with Enter. The copies of the editor's open levels are followed; true when the copy
// being edited is gone, so that its level is left.
std::function<bool(FormEditor&, int copyIndex)> DeleteFormsCommand(
    HeldFormsPicker pick, std::function<void(core::System&)> recalcReturn);

}  // namespace kelvra::entry
