#include "calc/forms/provider_calc.h"

#include "calc/form_lines.h"
#include "forms/provider_fields.h"

namespace kelvra::calc {

namespace {
using P = forms::provider::Field;
constexpr int kRows = forms::provider::rows::AMOUNT;
}  // namespace

void CalcCareProviders(core::System& sys, int) {
  FormLines list(sys, forms::provider::kFormType);
  Amount total = 0;
  for (int row = 0; row < kRows; ++row) total += list.RowValue(P::AMOUNT_1, row);
  list.Put(P::TOTAL, total);
}

}  // namespace kelvra::calc
