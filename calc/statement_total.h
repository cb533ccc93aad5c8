// The line-detail statement: up to 45 rows of a description and an amount behind one line of
// another form, whose total becomes that line's value.
#pragma once

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The rows of the live line-detail statement: the total of their amounts (held within an
// Amount), and whether no row holds a description or an amount.
struct StatementRows {
  Amount total = 0;
  bool blank = true;
};
StatementRows ReadStatementRows(core::System& sys);

// Totals the rows of the statement at copy `index` into its total line and posts the total
// into the parent line it hangs from: rounded by the whole-dollar setting, except into
// another statement. A statement with no text and no amount in any row posts nothing, so an
// old value in the parent line stays. Afterwards the statement's screen and copy are live
// again.
void PostStatementTotal(core::System& sys, int index);

}  // namespace kelvra::calc
