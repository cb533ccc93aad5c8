#include "entry/empty_copy.h"

#include <algorithm>
#include <string>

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
  if (type == 'B' || type == 'Y') return value == 0 || value == ' ';
  return value == 0;
}

bool IsStatementLine(const ui::FieldDef& field) {
  const char type = ui::FieldTypeOf(field);
  return (type == 'A' && field.FieldLength == kStatementDescriptionWidth) || type == '$';
}

}  // namespace

bool IsEmptyStatement(std::uint8_t formType, const ui::ScreenFields& screen, ui::ValueRecords& records) {
  const auto& fields = screen.fields;
  if (formType == kLineDetailStatement) {
    return std::all_of(fields.begin(), fields.end(), [&](const ui::FieldDef& f) {
      return !IsStatementLine(f) || HoldsNothing(records, f);
    });
  }
  if (formType == kDependentsStatement) {
    return std::all_of(fields.begin(), fields.end(), [&](const ui::FieldDef& f) { return HoldsNothing(records, f); });
  }
  return false;
}

}  // namespace kelvra::entry
