#include "calc/forms/f4952_calc.h"

#include <algorithm>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/f4952_fields.h"

namespace kelvra::calc {

namespace f = forms::f4952;

namespace {

Amount NotBelowZero(Amount a) { return std::max<Amount>(a, 0); }

}  // namespace

void CalcForm4952(core::System& sys, int) {
  FormLines lines(sys, f::kFormType);
  MainLines main(sys);

  const Amount k1 = lines.Put(f::L1_K1, Total(sys, totals::kK1InvestmentInterest));
  const Amount paid = lines.Put(f::L1, lines.Value(f::L1_PAID) + k1);
  const Amount interest = lines.Put(f::L3, paid + lines.Value(f::L2));

  const Amount taxableInterest = lines.Put(f::L4A_INTEREST, main.Value(forms::f1040::L8A));
  const Amount dividends = lines.Put(f::L4A_DIVIDENDS, main.Value(forms::f1040::L9));
  const Amount gross = lines.Put(f::L4A, taxableInterest + dividends + lines.Value(f::L4A_OTHER));
  const Amount netGain = lines.Value(f::L4B);
  const Amount capitalGain = NotBelowZero(lines.Value(f::L4C));
  const Amount ordinaryGain = lines.Put(f::L4D, NotBelowZero(netGain - capitalGain));
  // Only a part of the net capital gain, and never more than the net gain, can be elected.
  const Amount elected = lines.Put(
      f::L4E, std::clamp<Amount>(lines.Value(f::L4E), 0, std::min(capitalGain, NotBelowZero(netGain))));
  const Amount income = lines.Put(f::L4F, gross + ordinaryGain + elected);
  const Amount netIncome = lines.Put(f::L6, NotBelowZero(income - lines.Value(f::L5)));

  const Amount carryover = lines.Put(f::L7, NotBelowZero(interest - netIncome));
  const Amount deduction = lines.Put(f::L8, NotBelowZero(std::min(interest, netIncome)));
  Publish(sys, kForm4952Summary, 1, f4952_summary::kDeduction, deduction);
  Publish(sys, kForm4952Summary, 1, f4952_summary::kCarryover, carryover);
  Publish(sys, kForm4952Summary, 1, f4952_summary::kElectedGain, elected);
}

}  // namespace kelvra::calc
