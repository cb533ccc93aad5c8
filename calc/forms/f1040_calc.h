// The main computation of Forms 1040 and 1040A: every line, in a fixed order that runs the
// routines of the supporting forms each line depends on before the line, so that one run
// leaves a correct return. The per-person and return-wide totals the supporting forms read
// are rebuilt from zero on every run.
#pragma once

#include "calc/calc_routines.h"
#include "core/system.h"

namespace kelvra::calc {

// The routines of the table; the main form is made current at the start and the editor's
// form and copy are current again at the end.
void CalcForm1040(core::System& sys, int copy);
void CalcForm1040A(core::System& sys, int copy);

// The same with the supporting forms' routines taken from `routines`.
void ComputeForm1040(core::System& sys, const CalcTable& routines);
void ComputeForm1040A(core::System& sys, const CalcTable& routines);

}  // namespace kelvra::calc
