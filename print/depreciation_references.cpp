#include "print/depreciation_references.h"

#include <string>

#include "calc/depreciation/form4562_assembly.h"
#include "forms/f4562_fields.h"

namespace kelvra::print {

namespace {

constexpr int kFirstStatementNumber = 53;

bool Valid(int copy, int kind) {
  return copy >= 1 && copy <= kReferencedForm4562Copies && kind >= 0 && kind < kDepreciationStatementKinds;
}

}  // namespace

std::string DepreciationStatementNumber(int form4562Copy, int kind) {
  // STM053 to STM061 for the section 179 property, the classes and real property; the listed
  // property's two come after two numbers of their own, STM064 and STM065.
  const std::string digits = std::to_string(kFirstStatementNumber + kind - (kind > 10 ? 1 : 0));
  std::string text = "STM" + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
  if (form4562Copy >= 1 && form4562Copy <= 26) text += static_cast<char>('A' + form4562Copy - 1);
  return text;
}

std::string DepreciationReferences::Refer(int form4562Copy, int kind) {
  if (Valid(form4562Copy, kind)) flags_[static_cast<std::size_t>(form4562Copy - 1)][static_cast<std::size_t>(kind)] = true;
  return DepreciationStatementNumber(form4562Copy, kind);
}

bool DepreciationReferences::Referred(int form4562Copy, int kind) const {
  return Valid(form4562Copy, kind) && flags_[static_cast<std::size_t>(form4562Copy - 1)][static_cast<std::size_t>(kind)];
}

std::optional<int> StatementKindOfLine(int firstRow) {
  namespace rows = calc::f4562_rows;
  namespace kind = depreciation_kind;
  if (firstRow == rows::kSection179) return kind::kSection179;
  if (firstRow >= rows::kGeneral && firstRow < rows::kGeneral + kind::kLastClass) return kind::kFirstClass + firstRow - rows::kGeneral;
  if (firstRow == rows::kResidential) return kind::kResidential;
  if (firstRow == rows::kNonresidential) return kind::kNonresidential;
  if (firstRow == rows::kListedOver50) return kind::kListedOver50;
  if (firstRow == rows::kListedHalfOrLess) return kind::kListedHalfOrLess;
  return std::nullopt;
}

std::optional<Form4562RowFields> Form4562RowFieldsOf(int row) {
  namespace rows = calc::f4562_rows;
  namespace f = forms::f4562;
  const auto at = [](int first, int next, int offset) { return static_cast<std::uint8_t>(first + (next - first) * offset); };
  if (row >= rows::kSection179 && row < rows::kGeneral) {
    const int r = row - rows::kSection179;
    return Form4562RowFields{at(f::S179_DESCRIPTION_1, f::S179_DESCRIPTION_2, r), at(f::S179_ELECTED_1, f::S179_ELECTED_2, r)};
  }
  if (row >= rows::kGeneral && row < rows::kListedOver50) {
    const int r = row - rows::kGeneral;
    return Form4562RowFields{at(f::MACRS_DATE_1, f::MACRS_DATE_2, r), at(f::MACRS_DEPRECIATION_1, f::MACRS_DEPRECIATION_2, r)};
  }
  if (row >= rows::kListedOver50 && row < rows::kCount) {
    const int r = row - rows::kListedOver50;
    return Form4562RowFields{at(f::LISTED_DESCRIPTION_1, f::LISTED_DESCRIPTION_2, r),
                             at(f::LISTED_DEPRECIATION_1, f::LISTED_DEPRECIATION_2, r)};
  }
  return std::nullopt;
}

std::optional<int> StatementKindOfForm4562Field(std::uint8_t field) {
  for (int row = 0; row < calc::f4562_rows::kCount; ++row) {
    const std::optional<Form4562RowFields> fields = Form4562RowFieldsOf(row);
    if (fields && fields->text == field) return StatementKindOfLine(row);
  }
  return std::nullopt;
}

}  // namespace kelvra::print
