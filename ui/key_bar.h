// The function-key bar on row 25 and the key set a screen declares before it reads keys.
#pragma once

#include "ui/toolkit.h"

namespace kelvra::ui {

// Row 25: for F1..F10 a slot of eight columns, "F" and the key's last digit in AttrStatus,
// then the six-character label that KeyAssignment names, in AttrKeyLabel.
void ShowKeyBar(Toolkit& tk);

// Every KeyAssignment and ExitKeyList entry to 0.
void ResetKeySet(Toolkit& tk);

}  // namespace kelvra::ui
