#include "calc/forms/f6252_calc.h"

#include <algorithm>

#include "calc/checked_box.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/rounding.h"
#include "forms/f2119_fields.h"
#include "forms/f6252_fields.h"

namespace kelvra::calc {

namespace f6252 = forms::f6252;

namespace {

// A gross profit percentage, in ten-thousandths, is at most the whole of each payment.
constexpr std::int32_t kWholePayment = 10'000;

bool IsYes(FormLines& lines, f6252::Field f) { return lines.Value(f) == 'Y'; }

// Part I, for the year of sale; returns the gross profit percentage in ten-thousandths.
std::int32_t GrossProfitPercentage(core::System& sys, FormLines& lines) {
  const Amount price = lines.Value(f6252::L5);
  const Amount debts = lines.Value(f6252::L6);
  const Amount priceLessDebts = lines.Put(f6252::L7, price - debts);
  const Amount basis = lines.Put(f6252::L10, lines.Value(f6252::L8) - lines.Value(f6252::L9));
  const Amount costs = lines.Put(f6252::L13, basis + lines.Value(f6252::L11) + lines.Value(f6252::L12));
  const Amount profitBeforeExclusion = lines.Put(f6252::L14, price - costs);
  // The sale of a main home: the part of the gain that Form 2119 excludes is no profit.
  const bool home = IsYes(lines, f6252::MAIN_HOME) && HasCopy(sys, forms::f2119::kFormType);
  const Amount exclusion =
      lines.Put(f6252::L15, home ? SummaryValue(sys, kForm2119Summary, 1, f2119_summary::kExclusion) : 0);
  const Amount grossProfit = lines.Put(f6252::L16, std::max<Amount>(profitBeforeExclusion - exclusion, 0));
  // Debts the buyer takes over beyond the seller's basis count as a payment in the year of sale.
  const Amount excessDebt = lines.Put(f6252::L17, std::max<Amount>(debts - costs, 0));
  const Amount contractPrice = lines.Put(f6252::L18, priceLessDebts + excessDebt);
  const std::int32_t ratio = std::clamp(RatioBP(grossProfit, contractPrice), 0, kWholePayment);
  lines.Put(f6252::L20, excessDebt);
  return ratio;
}

// Part III: the resale by the related party is a payment to the seller, of the smaller of its
// price and the contract price, beyond what was already paid; none when the second
// disposition is excepted (a box of line 29 checked). Returns the income (line 35).
Amount RelatedPartyIncome(FormLines& lines, bool yearOfSale, Amount percentage, char roundToDollars) {
  bool excepted = false;
  for (const f6252::Field box : {f6252::L29A, f6252::L29B, f6252::L29C, f6252::L29D, f6252::L29E}) {
    excepted |= IsChecked(lines.Value(box));
  }
  const bool applies = IsYes(lines, f6252::L3) && IsYes(lines, f6252::L28) && !excepted;
  // In a later year the contract price of the year of sale stands as entered.
  if (yearOfSale) lines.Put(f6252::L31, lines.Value(f6252::L18));
  const Amount deemed =
      lines.Put(f6252::L32, applies ? std::min(lines.Value(f6252::L30), lines.Value(f6252::L31)) : 0);
  const Amount paid = lines.Put(f6252::L33, applies ? lines.Value(f6252::L22) + lines.Value(f6252::L23) : 0);
  const Amount left = lines.Put(f6252::L34, std::max<Amount>(deemed - paid, 0));
  return lines.Put(f6252::L35, ApplyRate(left, static_cast<std::int32_t>(percentage), roundToDollars));
}

}  // namespace

void CalcForm6252(core::System& sys, int copy) {
  FormLines lines(sys, f6252::kFormType);
  const char roundToDollars = sys.options.RoundToDollars;

  // In a later year the percentage of the year of sale stands as entered.
  const bool yearOfSale = IsYes(lines, f6252::YEAR_OF_SALE);
  const Amount percentage = yearOfSale ? lines.Put(f6252::L19, GrossProfitPercentage(sys, lines))
                                       : std::clamp<Amount>(lines.Value(f6252::L19), 0, kWholePayment);
  if (!yearOfSale) lines.Put(f6252::L20, 0);

  // Part II.
  const Amount payments = lines.Put(f6252::L22, lines.Value(f6252::L20) + lines.Value(f6252::L21));
  const Amount income =
      lines.Put(f6252::L24, ApplyRate(payments, static_cast<std::int32_t>(percentage), roundToDollars));
  const Amount saleRecapture = std::min(lines.Value(f6252::L25), income);
  const Amount saleGain = lines.Put(f6252::L26, income - saleRecapture);

  // Part III.
  const Amount resale = RelatedPartyIncome(lines, yearOfSale, percentage, roundToDollars);
  const Amount resaleRecapture = std::min(lines.Value(f6252::L36), resale);
  const Amount resaleGain = lines.Put(f6252::L37, resale - resaleRecapture);

  const Amount recapture = saleRecapture + resaleRecapture;
  const Amount gain = saleGain + resaleGain;

  const bool onForm4797 = IsYes(lines, f6252::FORM_4797);
  const bool shortTerm = lines.Value(f6252::TERM) == 'S';
  Publish(sys, kForm6252Summary, copy, f6252_summary::kShortTermGain, !onForm4797 && shortTerm ? gain : 0);
  Publish(sys, kForm6252Summary, copy, f6252_summary::kLongTermGain, !onForm4797 && !shortTerm ? gain : 0);
  Publish(sys, kForm6252Summary, copy, f6252_summary::kForm4797Gain, onForm4797 ? gain : 0);
  Publish(sys, kForm6252Summary, copy, f6252_summary::kRecapture, recapture);
}

}  // namespace kelvra::calc
