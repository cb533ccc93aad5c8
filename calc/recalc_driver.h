// Recalculating a return: one copy and the copies it hangs from up to the main form, after
// every editor action, or every copy of the return in two passes after a change of its shape
// (forms deleted or loaded). Nothing is reported and nothing asked: only line values change,
// and copies the rules require may be added. Wherever a recalculation reaches the main form,
// its routine runs again while a run read a figure that it then changed, or added or removed
// a copy (a rule on taxable income, figured late in the run, decides a worksheet early in it):
// one recalculation leaves the figures a second one would leave.
#pragma once

#include "calc/calc_routines.h"
#include "core/system.h"

namespace kelvra::calc {

// Computes copy `index`, then its parent, its parent's parent and so on up to and including
// the main form; then the starting copy's screen is current again and the copy live, so the
// editor goes on where it was.
void RecalcChain(core::System& sys, int index, const CalcTable& routines = CalcRoutines());

// Computes every copy from the last down to the main form, then every supporting copy again
// from the first up, so that they see the main form's final figures. "Re-calculating.." is
// on the status line meanwhile. The last copy computed is left live; the caller shows the
// copy it wants.
void RecalcReturn(core::System& sys, const CalcTable& routines = CalcRoutines());

}  // namespace kelvra::calc
