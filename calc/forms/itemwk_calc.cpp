#include "calc/forms/itemwk_calc.h"

#include <algorithm>

#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "forms/itemwk_fields.h"
#include "forms/scha_fields.h"

namespace kelvra::calc {

namespace {
namespace wk = forms::itemwk;
namespace scha = forms::scha;
using M = forms::f1040::Field;
}  // namespace

Amount ItemizedLimitThreshold(char filingStatus) {
  return filingStatus == '3' ? kItemizedLimitThresholdSeparate : kItemizedLimitThreshold;
}

// Each line is written by the rule of computed lines, and the next one goes on from what
// stands, so an overridden line carries through. Where the worksheet stops (nothing subject
// to the limitation, or income not above the threshold) the later lines are 0 and line 1 is
// the total.
void CalcItemizedWorksheet(core::System& sys, int) {
  MainLines main(sys);
  FormLines a(sys, scha::kFormType);
  FormLines w(sys, wk::kFormType);
  const char round = sys.options.RoundToDollars;

  const Amount total = w.Put(wk::L1, a.Value(scha::L4) + a.Value(scha::L8) + a.Value(scha::L12) +
                                         a.Value(scha::L16) + a.Value(scha::L17) + a.Value(scha::L18) +
                                         a.Value(scha::L24) + a.Value(scha::L25));
  const Amount exempt =
      w.Put(wk::L2, a.Value(scha::L4) + a.Value(scha::L11) + a.Value(scha::L17) + a.Value(scha::L25_GAMBLING));
  const Amount subject = w.Put(wk::L3, std::max<Amount>(total - exempt, 0));
  const Amount eighty = w.Put(wk::L4, ApplyRate(subject, 8000, round));
  const Amount income = w.Put(wk::L5, main.Value(M::L32));
  const Amount threshold = w.Put(wk::L6, ItemizedLimitThreshold(main.Char(M::FILING_STATUS)));
  const Amount excess = w.Put(wk::L7, subject > 0 ? std::max<Amount>(income - threshold, 0) : 0);
  const Amount three = w.Put(wk::L8, ApplyRate(excess, 300, round));
  const Amount reduction = w.Put(wk::L9, std::min(eighty, three));
  a.Supply(scha::L26, w.Put(wk::L10, total - reduction));
}

}  // namespace kelvra::calc
