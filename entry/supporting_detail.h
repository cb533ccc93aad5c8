// F6 on a line: the supporting form that holds the line's detail is opened, or created, and
// edited nested over the line's form. A form that can have several copies on the line shows
// its copy list first, and again after each copy is left, until the preparer leaves it.
#pragma once

#include <cstdint>

#include "core/system.h"
#include "entry/copy_list.h"
#include "entry/form_editor.h"

namespace kelvra::entry {

// Forms of which a line holds at most one, found through the line's state byte.
bool IsStatementForm(std::uint8_t t);

// The copy of the line's supporting form to edit: the one attached to the line, a copy
// picked from the copy list, or a new one. -1 when the list was left or the statement form
// has all its copies in use, -2 when the line has no supporting form or the form cannot be
// had (the message is shown). On success the copy takes the line's label as its parent line.
int OpenSupportingDetail(core::System& sys, CopyListMemory& memory, int parentIndex, int fieldIndex);

// The editor's F6: the parent copy recalculated and described, then the copy opened and
// edited, again and again while the form may get more copies and the list is not left.
void SupportingDetail(FormEditor& editor, CopyListMemory& memory, int parentIndex, int fieldIndex);

}  // namespace kelvra::entry
