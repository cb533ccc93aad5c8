#include "calc/forms/refwk_calc.h"

#include <algorithm>

#include "calc/form_lines.h"
#include "calc/forms/income_totals.h"
#include "calc/main_lines.h"
#include "forms/refwk_fields.h"

namespace kelvra::calc {

namespace {
using M = forms::f1040::Field;
using W = forms::refwk::Field;
}  // namespace

Amount StandardDeduction1992(char filingStatus, std::int32_t ageBlindBoxes) {
  Amount base = 0;
  switch (filingStatus) {
    case '1': base = 360'000; break;
    case '2': case '5': base = 600'000; break;
    case '3': base = 300'000; break;
    case '4': base = 525'000; break;
    default: return 0;
  }
  const Amount perBox = filingStatus == '1' || filingStatus == '4' ? 90'000 : 70'000;
  return base + std::clamp(ageBlindBoxes, 0, 4) * perBox;
}

void CalcRefundWorksheet(core::System& sys, int) {
  MainLines main(sys);
  FormLines wk(sys, forms::refwk::kFormType);

  // The 1992 status is most often this year's: a blank one is taken from the main form.
  auto status = static_cast<char>(wk.Value(W::FILING_STATUS_1992));
  if (status < '1' || status > '5') {
    status = FilingStatusOf(main);
    wk.Put(W::FILING_STATUS_1992, status);
  }
  const auto boxes = static_cast<std::int32_t>(wk.Value(W::BOXES_1992));

  const Amount refund = wk.Value(W::L1);
  const Amount itemized = wk.Value(W::L2);
  const Amount standard = wk.Put(W::L3, StandardDeduction1992(status, boxes));
  const Amount excess = wk.Put(W::L4, std::max<Amount>(itemized - standard, 0));
  const Amount taxable = wk.Put(W::L5, std::max<Amount>(std::min(refund, excess), 0));
  main.Supply(M::L10, taxable);
}

}  // namespace kelvra::calc
