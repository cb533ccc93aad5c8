// The dependents of line 6c: each row's months, code and under-age-1 box settled, the three
// line 6c counts, and the two qualifying children of the earned income credit chosen from
// the rows (slot 1 the youngest). The rows are the main form's six, or the fifteen of the
// dependents statement when the return has one.
#pragma once

#include <cstdint>

#include "core/system.h"

namespace kelvra::calc {

// The main computation's dependents step: the statement's routine when there is a statement,
// otherwise the main form's own rows.
void ComputeDependents(core::System& sys);

// How many of the dependents are qualifying persons of the child care credit: under 13 at the
// end of the year or disabled, and living in the home (the rows as the last dependents step
// settled them).
std::int32_t DependentCarePersons(core::System& sys);

// The dependents statement's routine.
void CalcDependentsStatement(core::System& sys, int copy);

}  // namespace kelvra::calc
