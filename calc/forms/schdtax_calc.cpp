#include "calc/forms/schdtax_calc.h"

#include <algorithm>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "calc/tax/tax_on_income.h"
#include "forms/schdtax_fields.h"

namespace kelvra::calc {

namespace W = forms::schdtax;

void CalcCapitalGainTaxWorksheet(core::System& sys, int) {
  MainLines main(sys);
  const char status = main.Char(forms::f1040::FILING_STATUS);
  const char round = sys.options.RoundToDollars;
  FormLines wk(sys, W::kFormType);

  const Amount income = wk.Put(W::L1, main.Value(forms::f1040::L37));
  const Amount netLong = SummaryValue(sys, kScheduleDSummary, 1, schd_summary::kNetLongTerm);
  const Amount combined = SummaryValue(sys, kScheduleDSummary, 1, schd_summary::kCombined);
  const Amount gain = wk.Put(W::L2, std::max<Amount>(std::min(netLong, combined), 0));
  // The net capital gain Form 4952 elects as investment income is taxed at the ordinary
  // rates.
  const Amount elected = wk.Put(W::L3, SummaryValue(sys, kForm4952Summary, 1, f4952_summary::kElectedGain));
  const Amount l4 = wk.Put(W::L4, std::max<Amount>(gain - elected, 0));
  const Amount l5 = wk.Put(W::L5, std::max<Amount>(income - l4, 0));
  // The start of the 31% bracket: below it the gain is taxed at 28% or less anyway.
  const Amount l6 = wk.Put(W::L6, BracketStart('H', kTaxTable, status));
  const Amount l7 = wk.Put(W::L7, std::max(l5, l6));
  const Amount l8 = wk.Put(W::L8, std::max<Amount>(income - l7, 0));
  const Amount l9 = wk.Put(W::L9, TaxOnIncome(l7, kTaxTable, status, round));
  const Amount l10 = wk.Put(W::L10, ApplyRate(l8, kCapitalGainRate, round));
  const Amount l11 = wk.Put(W::L11, l9 + l10);
  const Amount l12 = wk.Put(W::L12, TaxOnIncome(income, kTaxTable, status, round));
  const Amount tax = wk.Put(W::L13, std::min(l11, l12));

  main.Supply(forms::f1040::L38_CGTW, tax);
  Publish(sys, kCapitalGainTaxSummary, 1, schdtax_summary::kNetCapitalGain, gain);
  Publish(sys, kCapitalGainTaxSummary, 1, schdtax_summary::kTax, tax);
}

}  // namespace kelvra::calc
