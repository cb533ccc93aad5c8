#include "entry/empty_copy.h"

#include <algorithm>
#include <limits>
#include <string>

#include "calc/form_lines.h"
#include "forms/stmt_fields.h"
#include "ui/field_value.h"

namespace kelvra::entry {

namespace {

namespace stmt = forms::stmt;

constexpr int kStatementRows = 45;

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

bool HoldsNothing(ui::ValueRecords& records, const ui::FieldDef& field) {
  const char type = ui::FieldTypeOf(field);
  if (type == 'A') return IsBlank(ui::ReadFieldText(records, field));
  const std::int32_t value = ui::ReadFieldNumber(records, field);
  if (type == 'B' || type == 'Y') return value == 0 || value == ' ';
  return value == 0;
}

}  // namespace

bool IsEmptyStatement(core::System& sys, std::uint8_t formType, const ui::ScreenFields& screen) {
  if (formType == kLineDetailStatement) {
    calc::FormLines lines(sys, kLineDetailStatement);
    for (int row = 0; row < kStatementRows; ++row) {
      if (lines.RowValue(stmt::AMOUNT_1, row) != 0 || !IsBlank(lines.RowText(stmt::DESCRIPTION_1, row))) {
        return false;
      }
    }
    return true;
  }
  if (formType == kDependentsStatement) {
    return std::all_of(screen.fields.begin(), screen.fields.end(),
                       [&](const ui::FieldDef& f) { return HoldsNothing(sys.store, f); });
  }
  return false;
}

calc::Amount StatementRowsTotal(core::System& sys) {
  calc::FormLines lines(sys, kLineDetailStatement);
  std::int64_t sum = 0;
  for (int row = 0; row < kStatementRows; ++row) sum += lines.RowValue(stmt::AMOUNT_1, row);
  return static_cast<calc::Amount>(std::clamp<std::int64_t>(sum, std::numeric_limits<calc::Amount>::min(),
                                                            std::numeric_limits<calc::Amount>::max()));
}

}  // namespace kelvra::entry
