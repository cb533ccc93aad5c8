#include "calc/forms/extwk_calc.h"

#include <algorithm>

#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "forms/extwk_fields.h"

namespace kelvra::calc {

namespace {
using M = forms::f1040::Field;
using W = forms::extwk::Field;
}  // namespace

void CalcExtensionWorksheet(core::System& sys, int) {
  MainLines main(sys);
  FormLines wk(sys, forms::extwk::kFormType);
  const Amount tax = wk.Put(W::L1, main.Value(M::L53));
  const Amount withheld = wk.Put(W::L2, main.Value(M::L54));
  const Amount estimates = wk.Put(W::L3, main.Value(M::L55));
  // Line 57 is the payment this worksheet figures, so it is not among the payments.
  const Amount other = wk.Put(W::L4, main.Value(M::L56) + main.Value(M::L58A) + main.Value(M::L58B) + main.Value(M::L59));
  const Amount payments = wk.Put(W::L5, withheld + estimates + other);
  const Amount balance = wk.Put(W::L6, std::max<Amount>(tax - payments, 0));
  main.Supply(M::L57, wk.Put(W::L7, balance));
}

}  // namespace kelvra::calc
