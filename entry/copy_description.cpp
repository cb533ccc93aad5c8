#include "entry/copy_description.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/copy_selection.h"
#include "core/form_access.h"
#include "forms/f1099r_fields.h"
#include "forms/schc_fields.h"
#include "forms/w2_fields.h"
#include "ui/field_value.h"

namespace kelvra::entry {

namespace {

struct NamingLine {
  std::uint8_t formType;
  int field;
};

// The line that names a copy, by form type.
constexpr std::array<NamingLine, 3> kNamingLines = {{
    {forms::w2::kFormType, forms::w2::EMPLOYER_NAME},
    {forms::f1099r::kFormType, forms::f1099r::PAYER_NAME},
    {forms::schc::kFormType, forms::schc::BUSINESS_NAME},
}};

struct BorrowedName {
  std::uint8_t formType;
  std::uint8_t namedAfter;
};

// Forms whose copies go with the copy of the same number of another form.
constexpr std::array<BorrowedName, 2> kBorrowedNames = {{{59, 61}, {61, 6}}};

void SetDescription(core::FormCopy& copy, std::string_view text) {
  copy.BlankDescription();
  const std::size_t end = text.find('\0');
  text = text.substr(0, std::min({end, text.size(), copy.Description.size()}));
  std::copy(text.begin(), text.end(), copy.Description.begin());
}

}  // namespace

void DescribeCopy(core::System& sys, int copyIndex) {
  if (copyIndex <= 0 || copyIndex > sys.store.LastCopyIndex) return;
  core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(copyIndex)];
  const std::uint8_t t = copy.CopyType;
  if (t == 0 || sys.forms[t].MaxCopies < 2) return;

  for (const BorrowedName& b : kBorrowedNames) {
    if (b.formType != t) continue;
    const int other = core::FindCopy(sys, b.namedAfter, copy.Ordinal);
    if (other > 0 && sys.store.copies[static_cast<std::size_t>(other)].CopyType == b.namedAfter &&
        sys.forms[b.namedAfter].CopyCount >= copy.Ordinal) {
      copy.Description = sys.store.copies[static_cast<std::size_t>(other)].Description;
    }
    return;
  }
  for (const NamingLine& n : kNamingLines) {
    if (n.formType != t) continue;
    if (sys.screens.MakeScreenCurrent(t) != 1 || core::SelectCopy(sys, t, copyIndex) != 1) return;
    const std::vector<ui::FieldDef>& fields = sys.screens.Form().fields.fields;
    if (static_cast<std::size_t>(n.field) >= fields.size()) return;
    SetDescription(copy, ui::ReadFieldText(sys.store, fields[static_cast<std::size_t>(n.field)]));
    return;
  }
}

}  // namespace kelvra::entry
