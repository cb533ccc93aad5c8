// The key test: for every key pressed, the bytes the terminal sent and the key code they
// decode to, until Esc is pressed twice in a row. Users run it when a terminal's keys
// misbehave; the terminal tests read it.
#pragma once

#include <functional>
#include <string>

#include "ui/toolkit.h"

namespace kelvra::ui {

// lastBytes gives the raw bytes of the key just read (empty when the keyboard cannot tell).
void RunKeyTest(Toolkit& tk, const std::function<std::string()>& lastBytes);

// One line of the key test's list: bytes in hex, the key's name, its key code.
std::string KeyTestLine(const std::string& bytes, platform::KeyPress key);

}  // namespace kelvra::ui
