// One calculation routine per form type, and the call of a copy's routine. A routine that
// works per copy receives the copy's number among the copies of its type; the statement
// routine receives the copy's index in the copy table; the others receive nothing (0).
#pragma once

#include <array>
#include <cstdint>

#include "core/form_tables.h"
#include "core/system.h"
#include "forms/form_traits.h"

namespace kelvra::calc {

using CalcRoutine = void (*)(core::System& sys, int copy);

// What a type's routine is given, as its form source declares: nothing (the type has one
// copy, or its routine sums all of them), the copy's Ordinal (1-based) or its slot in the
// copy table.
using CopyArgument = forms::CopyArgument;

struct CalcEntry {
  CalcRoutine routine = nullptr;  // none yet: the copy is left as it is
  CopyArgument argument = CopyArgument::kNone;
};

// Indexed by FormType; entry 0 (the menu screens) has no routine.
using CalcTable = std::array<CalcEntry, core::kFormTypeCount>;
const CalcTable& CalcRoutines();

// The routine of the copy at `index` (its type read from the copy table); nothing for an
// index outside the table or a copy whose type is outside 1..76. Tests give a table of
// their own to see which routines run.
void CalcCopy(core::System& sys, int index, const CalcTable& routines = CalcRoutines());

}  // namespace kelvra::calc
