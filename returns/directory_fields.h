// Directory texts edited in menu-page fields (the list's own directory, the directories a
// copy goes from and to): the fields are bound to a record of their texts for the time of
// the edit, and the edited texts come back upper case without trailing blanks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/system.h"
#include "ui/key_codes.h"
#include "ui/screen_fields.h"

namespace kelvra::returns {

// Runs field entry over a page of the menu screens whose text fields, in order, edit the
// texts given; the caller has drawn the screen around it. Enter past the last field, Esc and
// F10 end it (the texts are kept as edited either way). Returns the key that ended it, Esc
// when the page has no field.
ui::KeyCode EditDirectoryFields(core::System& sys, int page, std::vector<std::string*> texts);

}  // namespace kelvra::returns
