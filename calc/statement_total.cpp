#include "calc/statement_total.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/form_lines.h"
#include "calc/rounding.h"
#include "core/copy_selection.h"
#include "core/form_access.h"
#include "forms/stmt_fields.h"

namespace kelvra::calc {

namespace {

namespace stmt = forms::stmt;

// A description counts as empty when it holds nothing but blanks (or the NULs of a text
// never typed).
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

void MakeLive(core::System& sys, std::uint8_t t, int index) { core::ShowCopy(sys, t, index); }

}  // namespace

StatementRows ReadStatementRows(core::System& sys) {
  FormLines lines(sys, stmt::kFormType);
  std::int64_t sum = 0;
  StatementRows rows;
  for (int row = 0; row < stmt::rows::AMOUNT; ++row) {
    const Amount amount = lines.RowValue(stmt::AMOUNT_1, row);
    // Once a row has shown something, the other descriptions need not be read.
    if (rows.blank && (amount != 0 || !IsBlank(lines.RowText(stmt::DESCRIPTION_1, row)))) rows.blank = false;
    sum += amount;
  }
  // Exact in 64 bits; a total that does not fit its line is stored as the too-large mark.
  rows.total = sum;
  return rows;
}

void PostStatementTotal(core::System& sys, int index) {
  if (index < 1 || index > sys.store.LastCopyIndex || index > core::kLastCopySlot) return;
  const core::FormCopy statement = sys.store.copies[static_cast<std::size_t>(index)];
  if (statement.CopyType != stmt::kFormType) return;

  // The driver has made it live already; a caller outside a recalculation may not have.
  MakeLive(sys, stmt::kFormType, index);
  const StatementRows rows = ReadStatementRows(sys);
  Amount value = FormLines(sys, stmt::kFormType).Put(stmt::TOTAL, rows.total);
  // Nothing entered: the line it hangs from keeps what it holds.
  if (rows.blank) return;
  // A statement inside a statement posts the exact cents; the outer one rounds.
  if (statement.ParentType != stmt::kFormType) value = RoundAmount(value, sys.options.RoundToDollars);

  const int parent = core::IsMainFormType(statement.ParentType)
                         ? 0
                         : core::FindCopy(sys, statement.ParentType, statement.ParentOrdinal);
  if (parent == 0 && !core::IsMainFormType(statement.ParentType)) return;
  MakeLive(sys, statement.ParentType, parent);
  FormLines(sys, statement.ParentType).Supply(statement.ParentField, value);
  MakeLive(sys, stmt::kFormType, index);
}

}  // namespace kelvra::calc
