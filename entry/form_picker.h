// The form list (F8): every form that has a screen, in list order, the ones the return holds
// in bright. Picking a form goes to it: a form the return lacks is added where it belongs
// (a single-copy form at once, any other through the supporting detail of its parent's
// line), a held single-copy form is edited, and the copies of a held form that can take no
// more are offered to choose from.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "entry/copy_list.h"
#include "entry/form_editor.h"

namespace kelvra::entry {

inline constexpr int kFormPickerPage = 17;
// The page's own lines (title, help, the label of the highlighted form's name) come before
// the item lines the list fills.
inline constexpr int kFormPickerFixedLines = 4;

// Chooses one of the copies of a form type the return holds; the copy index, or -1 when the
// preparer left the choice. Unset: the type's first copy.
using CopyChooser = std::function<int(FormEditor&, std::uint8_t formType)>;

// The copy list over all the copies of the type, without free slots, remembering its place
// in the given memory.
CopyChooser CopyListChooser(std::shared_ptr<CopyListMemory> memory);

// The form types the list offers, in item order: those of the list order that have a screen,
// without the capital-loss statement that only its own line reaches.
std::vector<std::uint8_t> FormPickerTypes(const core::System& sys);

// Runs the list until Esc or F10, or until the editor is being left. With a change to Form
// 1040 just made for a pick, the item picked before the change is taken again without
// showing the list.
void FormPicker(FormEditor& editor, const CopyChooser& chooseCopy = {});

}  // namespace kelvra::entry
