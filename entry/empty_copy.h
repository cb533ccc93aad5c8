// The two statements the editor looks after as they are used: a line detail statement is
// dropped when it is left with nothing entered, and shows the total of its rows as they are
// typed; a dependents statement is dropped when it is left empty.
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "forms/depend_fields.h"
#include "forms/form_types.h"
#include "forms/stmt_fields.h"
#include "core/system.h"
#include "ui/screen_fields.h"

namespace kelvra::entry {


// True when the live copy of the form type is one of those statements and empty: a line
// detail statement whose rows all have a blank description and a zero amount, a dependents
// statement whose fields (given by its screen) all hold nothing.
bool IsEmptyStatement(core::System& sys, std::uint8_t formType, const ui::ScreenFields& screen);

// The sum of the amounts of the live line detail statement's rows.
calc::Amount StatementRowsTotal(core::System& sys);

}  // namespace kelvra::entry
