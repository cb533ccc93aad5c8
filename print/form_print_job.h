// The form to print, taken from the return in memory: its catalogue entry, its field table
// made current and the copy selected, so that its values are the ones the form store holds.
#pragma once

#include <cstdint>
#include <optional>

#include "core/system.h"
#include "print/page_output.h"

namespace kelvra::print {

// 'X' for the main forms (1040, 1040A, 1040EZ), 'Y' for a form whose catalogue flag is 'Y',
// 'N' for the others.
char FormClassOf(const core::FormTable& forms, std::uint8_t formType);

// Copy copyIndex of the return: nothing when the slot is free, its screen cannot be read or
// the copy cannot be made live. lost, when given, is set in the last case only: the copy's
// figures could not be brought back from the temporary work file, so the return cannot be
// printed whole.
std::optional<FormJob> CopyPrintJob(core::System& sys, int copyIndex, bool* lost = nullptr);

// A form type printed with no data.
FormJob BlankPrintJob(core::System& sys, std::uint8_t formType);

}  // namespace kelvra::print
