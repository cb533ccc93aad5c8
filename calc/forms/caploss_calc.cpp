#include "calc/forms/caploss_calc.h"

#include <algorithm>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "forms/caploss_fields.h"

namespace kelvra::calc {

namespace W = forms::caploss;

void CalcCapitalLossCarryover(core::System& sys, int) {
  FormLines wk(sys, W::kFormType);
  const Amount netShort = SummaryValue(sys, kScheduleDSummary, 1, schd_summary::kNetShortTerm);
  const Amount netLong = SummaryValue(sys, kScheduleDSummary, 1, schd_summary::kNetLongTerm);

  const Amount income = wk.Put(W::L1, MainLines(sys).Value(forms::f1040::L35));
  const Amount allowed = wk.Put(W::L2, SummaryValue(sys, kScheduleDSummary, 1, schd_summary::kAllowedLoss));
  const Amount l3 = wk.Put(W::L3, std::max<Amount>(income + allowed, 0));
  const Amount l4 = wk.Put(W::L4, std::min(allowed, l3));

  // The short-term loss is used first: against a long-term gain, then against the loss
  // allowed this year.
  const bool shortPart = netShort < 0 && allowed > 0;
  const Amount l5 = wk.Put(W::L5, shortPart ? -netShort : 0);
  const Amount l6 = wk.Put(W::L6, shortPart ? std::max<Amount>(netLong, 0) : 0);
  const Amount l7 = wk.Put(W::L7, shortPart ? l4 : 0);
  const Amount l8 = wk.Put(W::L8, l6 + l7);
  const Amount shortCarry = wk.Put(W::L9, shortPart ? std::max<Amount>(l5 - l8, 0) : 0);

  const bool longPart = netLong < 0 && allowed > 0;
  const Amount l10 = wk.Put(W::L10, longPart ? -netLong : 0);
  const Amount l11 = wk.Put(W::L11, longPart ? std::max<Amount>(netShort, 0) : 0);
  const Amount l12 = wk.Put(W::L12, longPart ? std::max<Amount>(l4 - l5, 0) : 0);
  const Amount l13 = wk.Put(W::L13, l11 + l12);
  const Amount longCarry = wk.Put(W::L14, longPart ? std::max<Amount>(l10 - l13, 0) : 0);

  Publish(sys, kCapitalLossSummary, 1, caploss_summary::kShortTermCarryover, shortCarry);
  Publish(sys, kCapitalLossSummary, 1, caploss_summary::kLongTermCarryover, longCarry);
}

}  // namespace kelvra::calc
