// Small steps the main-form routines share: a computed line of Form 1040 that the return's
// main form may lack, the check boxes, and the routines of the forms a step runs when the
// return holds them.
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "calc/main_lines.h"
#include "core/system.h"

namespace kelvra::calc {

// Writes a computed line and returns what stands on it; on a main form without the line the
// computed value itself, so the next step goes on with it.
Amount PutComputed(MainLines& m, forms::f1040::Field line, Amount value);

// A check box of the main form: it holds an X when checked and 0 when clear, and is written
// only when it changes.
bool Checked(MainLines& m, forms::f1040::Field box);
void PutBox(MainLines& m, forms::f1040::Field box, bool checked);

// Computes every copy of t the return holds (nothing when it holds none).
void ComputeCopiesOf(core::System& sys, std::uint8_t t);

// The sum of one published slot over the copies of a table.
Amount SumPublished(const core::System& sys, std::uint8_t t, int slot);

}  // namespace kelvra::calc
