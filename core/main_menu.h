// The main menu, from which every function of the program is reached, and the return menu
// that starts a new return, loads a saved one or continues the one in memory.
#pragma once

#include "core/system.h"

namespace kelvra::core {

// Runs the main menu until Esc, Q or F10. A first key other than a blank is taken as the
// first selection without reading a key. Returns 0.
int MainMenu(System& sys, char firstKey);

// The return menu: new Form 1040 (1), 1040A (A) or 1040EZ (Z) return, load (2), continue (3).
void ReturnMenu(System& sys);

// Forgets every form copy of the return in memory.
void ResetReturn(System& sys);

}  // namespace kelvra::core
