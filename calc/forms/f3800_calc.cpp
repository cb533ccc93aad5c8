#include "calc/forms/f3800_calc.h"

#include <algorithm>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "forms/f3800_fields.h"

namespace kelvra::calc {

namespace {

namespace f = forms::f3800;
namespace f1040 = forms::f1040;

constexpr Amount kTaxFloor = 2'500'000;       // $25,000
constexpr std::int32_t kExcessShare = 2500;  // 25% of the net regular tax above it

Amount NotBelowZero(Amount a) { return std::max<Amount>(a, 0); }

// Line 13.
Amount ShareAboveFloor(Amount netRegularTax, char round) {
  return ApplyRate(NotBelowZero(netRegularTax - kTaxFloor), kExcessShare, round);
}

// Part I: line 7, the tentative credit.
Amount PutTentativeCredit(core::System& sys, FormLines& lines) {
  Amount current = lines.Put(f::L1_K1, SummaryValue(sys, kK1Totals, 1, k1_totals::kCredits));
  for (const f::Field credit : {f::L1A, f::L1B, f::L1C, f::L1D, f::L1E, f::L1F, f::L1G, f::L1H}) {
    current += lines.Value(credit);
  }
  current = lines.Put(f::L1, current);
  const Amount nonpassive = lines.Put(f::L3, NotBelowZero(current - lines.Value(f::L2)));
  return lines.Put(f::L7, nonpassive + lines.Value(f::L4) + lines.Value(f::L5) + lines.Value(f::L6));
}

// Part II: line 15, the most the credit may take.
Amount PutLimit(core::System& sys, FormLines& lines, char round) {
  MainLines main(sys);
  const Amount tax = lines.Put(f::L8, main.Value(f1040::L40));
  const Amount credits = lines.Put(f::L9, lines.Put(f::L9A, main.Value(f1040::L41)) +
                                              lines.Put(f::L9B, main.Value(f1040::L42)) + lines.Value(f::L9C) +
                                              lines.Put(f::L9D, main.Value(f1040::L43)) + lines.Value(f::L9_OTHER));
  const Amount net = lines.Put(f::L10, NotBelowZero(tax - credits));
  const Amount tentative = lines.Put(f::L11, SummaryValue(sys, kMinimumTaxSummary, 1, amt_summary::kTentative));
  const Amount minimumTax = SummaryValue(sys, kMinimumTaxSummary, 1, amt_summary::kTax);
  const Amount netIncomeTax = lines.Put(f::L12, net + minimumTax);
  const Amount excess = lines.Put(f::L13, ShareAboveFloor(net, round));
  const Amount floor = lines.Put(f::L14, std::max(tentative, excess));
  return lines.Put(f::L15, NotBelowZero(netIncomeTax - floor));
}

}  // namespace

Amount BusinessCreditLimit(Amount netRegularTax, Amount tentativeMinimumTax, Amount minimumTax, char round) {
  return NotBelowZero(netRegularTax + minimumTax - std::max(tentativeMinimumTax, ShareAboveFloor(netRegularTax, round)));
}

void CalcForm3800(core::System& sys, int) {
  FormLines lines(sys, f::kFormType);
  const Amount tentative = PutTentativeCredit(sys, lines);
  const Amount limit = PutLimit(sys, lines, sys.options.RoundToDollars);
  const Amount credit = lines.Put(f::L16, std::min(tentative, limit));
  MainLines(sys).Supply(f1040::L44, credit);
}

}  // namespace kelvra::calc
