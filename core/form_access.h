// Setting up access to one FormType's values: the access context, the swap of line data
// between the working record and the save areas, and finding a copy by its number.
#pragma once

#include <cstdint>

#include "core/system.h"

namespace kelvra::core {

// Sets the access context for type t (0..76): the current screen's tables (the menu set's
// for 0), t's state bytes and record. For a type other than 0 and the main forms the type's
// line data is swapped into the working record. Callers make t's screen current first;
// making a screen current runs this itself.
void PrepareFormAccess(System& sys, std::uint8_t t);

// Puts t's line data into the working record: the type there goes back to its save area
// first. Nothing moves when t is already there.
void SwapInForm(System& sys, std::uint8_t t);

// The copy index of the n-th copy (from 1) of t, following the chain from its head; 0 for the
// main forms and when the chain is shorter.
int FindCopy(const System& sys, std::uint8_t t, int n);

// Zeroes the line data and the state bytes of every form type other than the menus: the
// working record, every save area and every FieldState array. A new or loaded return starts
// from nothing, so that no copy can show figures left over from the return before it.
void ClearAllLineData(System& sys);

}  // namespace kelvra::core
