#include "calc/forms/main_form_steps.h"

#include "calc/copy_runs.h"
#include "calc/checked_box.h"
#include "calc/copy_summary.h"
#include "calc/forms/standing_line.h"

namespace kelvra::calc {

Amount PutComputed(MainLines& m, forms::f1040::Field line, Amount value) {
  return m.Has(line) ? m.Put(line, value) : value;
}

bool Checked(MainLines& m, forms::f1040::Field box) { return IsChecked(m.Value(box)); }

void PutBox(MainLines& m, forms::f1040::Field box, bool checked) {
  if (Checked(m, box) != checked) m.Put(box, CheckBox(checked));
}

void ComputeCopiesOf(core::System& sys, std::uint8_t t) {
  if (HasCopy(sys, t)) ComputeEachCopy(sys, t);
}

Amount SumPublished(const core::System& sys, std::uint8_t t, int slot) {
  const SummaryTable* table = SummaryTableOf(t);
  if (table == nullptr) return 0;
  return SumPublished(sys, *table, slot);
}

}  // namespace kelvra::calc
