#include "calc/forms/k1_calc.h"

#include <algorithm>
#include <utility>

#include "calc/checked_box.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/owner_details.h"
#include "forms/k1_fields.h"

namespace kelvra::calc {

namespace k = forms::k1;

namespace {

// The record's items and the slot each is published in.
constexpr std::pair<k::Field, int> kItemSlots[] = {
    {k::L1, k1_summary::kOrdinary},
    {k::L2, k1_summary::kRentalRealEstate},
    {k::L3, k1_summary::kOtherRental},
    {k::L4A, k1_summary::kInterest},
    {k::L4B, k1_summary::kDividends},
    {k::L4C, k1_summary::kRoyalties},
    {k::L4D, k1_summary::kShortTerm},
    {k::L4E, k1_summary::kLongTerm},
    {k::L4F, k1_summary::kOtherPortfolio},
    {k::L5, k1_summary::kGuaranteed},
    {k::L6, k1_summary::kSection1231},
    {k::L7, k1_summary::kOtherIncome},
    {k::L8, k1_summary::kCharity},
    {k::L9, k1_summary::kSection179},
    {k::L10, k1_summary::kPortfolioDeductions},
    {k::L11, k1_summary::kOtherDeductions},
    {k::L12, k1_summary::kCredits},
    {k::L14A, k1_summary::kInvestmentInterest},
    {k::L16A, k1_summary::kAmtDepreciation},
    {k::L16B, k1_summary::kAmtAdjustedGain},
    {k::L16C, k1_summary::kAmtDepletion},
    {k::L16E, k1_summary::kAmtOther},
    {k::L17, k1_summary::kForeignTax},
    {k::BACKUP_WITHHOLDING, k1_summary::kBackupWithholding},
    {k::PRIOR_UNALLOWED, k1_summary::kPriorUnallowed},
};

// A blank kind is a partnership, the entity the record's lines are laid out for.
char KindOf(Amount entered) {
  return entered == kK1SCorporation || entered == kK1EstateOrTrust ? static_cast<char>(entered) : kK1Partnership;
}

// A gain to the gain total, a loss (made positive) to the loss total.
void AddGainOrLoss(core::System& sys, Amount amount, int gainSlot, int lossSlot) {
  if (amount > 0) AddToTotal(sys, gainSlot, amount);
  if (amount < 0) AddToTotal(sys, lossSlot, -amount);
}

}  // namespace

void CalcK1(core::System& sys, int copy) {
  FormLines lines(sys, k::kFormType);
  const Amount owner = SettleOwner(lines, k::OWNER);
  const char kind = KindOf(lines.Value(k::KIND));
  auto publish = [&](int slot, Amount value) { Publish(sys, kK1Summary, copy, slot, value); };
  publish(k1_summary::kOwner, owner);
  publish(k1_summary::kKind, kind);
  publish(k1_summary::kNonpassive, IsChecked(lines.Value(k::NONPASSIVE)) ? 1 : 0);
  for (const auto& [field, slot] : kItemSlots) publish(slot, lines.Value(field));
  // Only a partner has earnings from self-employment: a shareholder's and a beneficiary's
  // shares are not earned income, whatever the record holds.
  const bool partner = kind == kK1Partnership;
  const Amount earnings = partner ? lines.Value(k::L15A) : 0;
  const Amount farm = partner ? lines.Value(k::L15A_FARM) : 0;
  publish(k1_summary::kSelfEmployment, earnings - farm);
  publish(k1_summary::kFarm, farm);
}

void SumK1Records(core::System& sys) {
  using namespace k1_summary;
  ClearSummaryTable(sys, kK1Totals);
  for (int n = 1; n <= PublishedCopies(sys, kK1Summary); ++n) {
    auto value = [&](int slot) { return SummaryValue(sys, kK1Summary, n, slot); };
    const int person = PersonOf(value(kOwner));
    AddToTotal(sys, totals::kK1Interest, value(kInterest));
    AddToTotal(sys, totals::kK1Dividends, value(kDividends));
    AddGainOrLoss(sys, value(kShortTerm), totals::kK1ShortGain, totals::kK1ShortLoss);
    AddGainOrLoss(sys, value(kLongTerm), totals::kK1LongGain, totals::kK1LongLoss);
    AddToTotal(sys, totals::kK1Section1231, value(kSection1231));
    AddToTotal(sys, totals::kK1Portfolio, value(kPortfolioDeductions));
    AddToTotal(sys, totals::kK1InvestmentInterest, value(kInvestmentInterest));
    AddToTotal(sys, totals::kK1OtherIncome, value(kOtherPortfolio) + value(kOtherIncome));
    const Amount minimumTax = value(kAmtDepreciation) + value(kAmtAdjustedGain) + value(kAmtDepletion) + value(kAmtOther);
    AddToTotal(sys, totals::kK1MinimumTax, minimumTax);
    AddToTotal(sys, totals::kK1BackupWithholding, value(kBackupWithholding));
    AddToTotal(sys, totals::kK1SelfEmployment + person, value(kSelfEmployment));
    AddToTotal(sys, totals::kK1Farm + person, value(kFarm));

    auto add = [&](int totalSlot, int slot) { AddTo(sys, kK1Totals, 1, totalSlot, value(slot)); };
    add(k1_totals::kRoyalties, kRoyalties);
    add(k1_totals::kCharity, kCharity);
    add(k1_totals::kOtherDeductions, kOtherDeductions);
    add(k1_totals::kCredits, kCredits);
    add(k1_totals::kAmtDepreciation, kAmtDepreciation);
    add(k1_totals::kAmtAdjustedGain, kAmtAdjustedGain);
    add(k1_totals::kAmtDepletion, kAmtDepletion);
    add(k1_totals::kAmtOther, kAmtOther);
    add(k1_totals::kForeignTax, kForeignTax);
  }
}

}  // namespace kelvra::calc
