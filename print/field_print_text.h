// The printed text of a form field's value, by the field's type and width.
#pragma once

#include <string>

#include "ui/screen_fields.h"

namespace kelvra::print {

struct ValueStyle {
  bool roundToDollars = false;  // amounts print without their cents
  bool electronic = false;      // an electronic-filing run
};

// 'A' the text, 'B' the character, 'Y' "YES"/"NO"/two blanks, 'I' and other numbers an
// integer right-aligned in the width, '$' and 'Z' amounts with commas and two decimals
// ('Z' shows zero as 0.00), '%' and '@' hundredths without commas, 'X' whole dollars and a
// point. Numbers wider than the field are printed whole.
std::string FieldPrintText(ui::ValueRecords& records, const ui::FieldDef& field,
                           const ValueStyle& style);

// Whether the field's value counts as empty when a page is tested for anything to print.
bool FieldIsEmpty(ui::ValueRecords& records, const ui::FieldDef& field);

}  // namespace kelvra::print
