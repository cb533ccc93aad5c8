#include "calc/forms/estwk_calc.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "calc/checked_box.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/income_totals.h"
#include "calc/main_lines.h"
#include "calc/tax/birth_dates.h"
#include "calc/tax/estimate_1994.h"
#include "calc/tax/exemptions.h"
#include "calc/tax/tax_on_income.h"
#include "forms/estwk_fields.h"

namespace kelvra::calc {

namespace {
using M = forms::f1040::Field;
using W = forms::estwk::Field;
// The age and blindness boxes of 1994: blindness as the 1993 return has it, 65 or older
// from the birth date (whoever was born in 1929 reaches 65 in 1994), the 1993 box where no
// date is entered. The spouse's age counts as it did in 1993, on a joint return or with
// the spouse's exemption.
std::int32_t AgeBlindBoxes1994(MainLines& main, char status) {
  const auto aged = [&main](M date, M box) {
    const std::optional<BirthDate> born = ReadBirthDate(main.Text(date));
    return born ? SixtyFiveByEndOf1994(*born) : IsChecked(main.Value(box));
  };
  const bool spouseCounts = status == '2' || status == '5' || IsChecked(main.Value(M::L6B));
  return int{IsChecked(main.Value(M::L33A_YOU_BLIND))} + int{IsChecked(main.Value(M::L33A_SPOUSE_BLIND))} +
         int{aged(M::TAXPAYER_BIRTH_DATE, M::L33A_YOU_65)} +
         int{spouseCounts && aged(M::SPOUSE_BIRTH_DATE, M::L33A_SPOUSE_65)};
}

}  // namespace

void CalcEstimatedTaxWorksheet(core::System& sys, int) {
  MainLines main(sys);
  FormLines wk(sys, forms::estwk::kFormType);
  const char round = sys.options.RoundToDollars;
  const char status = FilingStatusOf(main);
  const bool farmer = IsChecked(wk.Value(W::FARMER_FISHERMAN));

  // Lines 1 to 13c: the 1994 tax.
  // Line 31 is the adjusted gross income of both main forms (Form 1040A line 16).
  const Amount income = wk.Put(W::L1, main.Value(M::L31));
  const Amount itemized = wk.Put(W::L2A, main.Value(M::L34_ITEMIZED));
  const Amount standard = wk.Put(W::L2B, StandardDeduction1994(status, AgeBlindBoxes1994(main, status)));
  const Amount afterDeduction = wk.Put(W::L3, income - std::max(itemized, standard));
  const Amount count = wk.Put(W::EXEMPTIONS, main.Value(M::L6E));
  const Amount exemptions = wk.Put(
      W::L4, ExemptionsAfterPhaseout(status, kExemptions1994.perExemption, income, static_cast<std::int32_t>(count),
                                     PhaseoutThreshold(kExemptions1994, status)));
  const Amount taxable = wk.Put(W::L5, std::max<Amount>(afterDeduction - exemptions, 0));
  const Amount tax = wk.Put(W::L6, TaxOnIncome(taxable, kTax1994, status, round));
  const Amount additional = wk.Put(W::L7, main.Value(M::L38E) + main.Value(M::L39) + main.Value(M::L48));
  const Amount beforeCredits = wk.Put(W::L8, tax + additional);
  const Amount credits = wk.Put(W::L9, main.Value(M::L45));
  const Amount afterCredits = wk.Put(W::L10, std::max<Amount>(beforeCredits - credits, 0));
  // Each person's self-employment tax is figured on his own net profit.
  const Amount yours = wk.Put(W::SE_PROFIT, Total(sys, totals::kNetEarnings));
  const Amount spouses = wk.Put(W::SPOUSE_SE_PROFIT, Total(sys, totals::kNetEarnings + 1));
  const Amount selfEmployment =
      wk.Put(W::L11, SelfEmploymentTax1994(yours, round) + SelfEmploymentTax1994(spouses, round));
  const Amount other = wk.Put(W::L12, main.Value(M::L49) + main.Value(M::L50) + main.Value(M::L51));
  const Amount total = wk.Put(W::L13A, afterCredits + selfEmployment + other);
  const Amount refundable = wk.Put(W::L13B, main.Value(M::L56) + main.Value(M::L59));
  const Amount estimated = wk.Put(W::L13C, std::max<Amount>(total - refundable, 0));

  // Lines 14a to 17: what must be paid in, and the installments.
  const Amount current = wk.Put(W::L14A, CurrentYearRequirement(estimated, farmer, round));
  const Amount priorTax = std::max<Amount>(main.Value(M::L53) - main.Value(M::L56) - main.Value(M::L59), 0);
  const Amount prior = wk.Put(W::L14B, PriorYearRequirement(priorTax, main.Value(M::L31), status, farmer, round));
  const Amount required = wk.Put(W::L14C, std::min(current, prior));
  const Amount withheld = wk.Put(W::L15, main.Value(M::L54));
  const Amount toPay = wk.Put(W::L16, required - withheld);
  const bool paymentsDue = toPay > 0 && estimated - withheld >= kEstimatedPaymentFloor;
  const Amount overpayment = wk.Put(W::OVERPAYMENT_APPLIED, main.Value(M::L63));
  const Installments due = FigureInstallments(paymentsDue ? toPay : 0, overpayment, round);
  wk.Put(W::L17, due.each);
  constexpr std::array<W, 4> kPayments = {W::PAYMENT_1, W::PAYMENT_2, W::PAYMENT_3, W::PAYMENT_4};
  for (std::size_t k = 0; k < kPayments.size(); ++k) wk.Put(kPayments[k], due.payment[k]);
}

}  // namespace kelvra::calc
