// What the terminal's terminfo entry says about it, beyond its keys.
#pragma once

namespace kelvra::platform {

// The number of colours the terminal named term can show; -1 when its entry is unknown or
// does not say.
int TerminalColours(const char* term);

}  // namespace kelvra::platform
