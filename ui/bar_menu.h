// The bar menu over the items of a menu page (form type 0): a selection bar moved with the
// cursor keys and picked with Enter or an item's hot key.
#pragma once

#include "ui/key_codes.h"
#include "ui/toolkit.h"

namespace kelvra::ui {

// Starts on the item MenuPosition names (the first item when it is 0) and returns the chosen
// item's hot key, Esc, F10, or another live function key, with MenuPosition set to the item
// that was current. Keys of the key set are first turned into hot keys through the alias
// table. A letter picks the item with that hot key in either case; keys that match nothing
// are ignored. Returns Esc when the menu screens are not available.
KeyCode RunMenu(Toolkit& tk, int page);

}  // namespace kelvra::ui
