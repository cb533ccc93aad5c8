/*
 * Tells the editor, as it leaves a statement, whether that copy holds nothing, and supplies the
 * row total it paints while rows are typed. A line detail statement is judged by the row reader
 * that also gives the total; a dependents statement is judged field by field through its screen.
 */
#include "entry/empty_copy.h"

#include <algorithm>
#include <string>

#include "calc/statement_total.h"
#include "forms/form_types.h"
#include "ui/field_value.h"

namespace kelvra::entry {

namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

bool HoldsNothing(ui::ValueRecords& records, const ui::FieldDef& field) {
  const char type = ui::FieldTypeOf(field);
  if (type == 'A') return IsBlank(ui::ReadFieldText(records, field));
  const std::int32_t value = ui::ReadFieldNumber(records, field);
  // A one-character field is read as its character code, so both 0 and a blank (32) count as
  // nothing.
  if (type == 'B' || type == 'Y') return value == 0 || value == ' ';
  return value == 0;
}

}  // namespace

bool IsEmptyStatement(core::System& sys, std::uint8_t formType, const ui::ScreenFields& screen) {
  if (formType == forms::type::STMT) return calc::ReadStatementRows(sys).blank;
  if (formType == forms::type::DEPEND) {
    return std::all_of(screen.fields.begin(), screen.fields.end(),
                       [&](const ui::FieldDef& f) { return HoldsNothing(sys.store, f); });
  }
  return false;
}

calc::Amount StatementRowsTotal(core::System& sys) { return calc::ReadStatementRows(sys).total; }

}  // namespace kelvra::entry
