#include "print/print_order.h"

#include "print/form_print_job.h"

namespace kelvra::print {

FormClassing ClassifyForm(const core::FormTable& forms, std::uint8_t formType, bool electronic) {
  FormClassing c;
  c.formClass = FormClassOf(forms, formType);
  const bool flagged = formType < forms.size() && forms[formType].Flagged();
  c.printed = !(electronic && flagged);
  return c;
}

}  // namespace kelvra::print
