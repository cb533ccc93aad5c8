// The list of every copy the return holds, 14 to a screen, in which the preparer marks the
// copies a command is to act on: the one to edit, the ones to delete or to print.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/system.h"
#include "entry/form_editor.h"
#include "ui/key_codes.h"

namespace kelvra::entry {

inline constexpr int kHeldFormsPage = 10;         // the list and the backdrop of its other pages
inline constexpr int kDeleteFormsPage = 11;
inline constexpr int kPrintFormsPage = 13;
inline constexpr int kHeldFormsPerScreen = 14;
inline constexpr std::size_t kMaxHeldForms = 100;
inline constexpr std::uint8_t kCopyMarked = 0xFB;  // √
inline constexpr std::uint8_t kCopyUnmarked = ' ';

struct HeldForms {
  // The copies (indexes into the copy table): the form types in list order, each type's
  // copies in chain order.
  std::vector<int> copies;
  // One per entry of copies.
  std::array<std::uint8_t, kMaxHeldForms> CopyMarks{};
};

// The copies of the return in list order, at most 100.
std::vector<int> CollectHeldForms(const core::System& sys);

// Shows the list on the menu page (painted over the common frame and the list's own page)
// with every mark blank, and lets the preparer mark entries: Space toggles, '+' sets, '-'
// clears, each moving on. Returns the key that ended it: Enter, Esc or F10.
ui::KeyCode HeldFormsList(core::System& sys, int page, HeldForms& held);

// Alt-R: the list, and the first entry marked after Enter edited.
void FormList(FormEditor& editor);

// The print run's "forms chosen from a list": the list under its own title; after Enter each
// marked entry's copy slot is true in marks, every other false. False when it was left with
// Esc or F10.
bool PickFormsToPrint(core::System& sys, std::array<bool, core::kCopySlots>& marks);

}  // namespace kelvra::entry
