#include "calc/forms/f4972_calc.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "calc/checked_box.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/standing_line.h"
#include "calc/rounding.h"
#include "calc/tax/lump_sum_tax.h"
#include "forms/f4972_fields.h"

namespace kelvra::calc {

namespace {

namespace f4972 = forms::f4972;

constexpr Amount kTaxpayer = '1';
constexpr Amount kSpouse = '2';

// The lines the computation fills in; an ineligible distribution leaves them all 0.
constexpr std::initializer_list<std::uint8_t> kComputedLines = {
    f4972::L6,  f4972::L7,  f4972::L8,  f4972::L10, f4972::L12, f4972::L13, f4972::L14, f4972::L15,
    f4972::L16, f4972::L17, f4972::L19, f4972::L20, f4972::L21, f4972::L22, f4972::L23, f4972::L24,
    f4972::L25, f4972::L26, f4972::L27, f4972::L28, f4972::L29, f4972::L30, f4972::L31, f4972::L32,
    f4972::L33, f4972::L34, f4972::L35, f4972::L36, f4972::L37, f4972::L38};

Amount Upper(Amount c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; }

bool HasLumpSum(const core::System& sys, int person) {
  return Total(sys, totals::kLumpCapitalGain + person) + Total(sys, totals::kLumpOrdinary + person) > 0;
}

// Whether another copy of the form already belongs to the owner.
bool OtherCopyOwnedBy(const core::System& sys, int copy, Amount owner) {
  const int copies = CopyCountOf(sys, f4972::kFormType);
  for (int k = 1; k <= copies; ++k) {
    if (k != copy && SummaryValue(sys, kForm4972Summary, k, f4972_summary::kOwner) == owner) return true;
  }
  return false;
}

// The owner: the taxpayer when the taxpayer has lump sums and no copy of his own yet,
// otherwise the spouse. With several copies an owner entered on the copy stands; so does
// the entered owner of a single copy when neither person has lump sums on Forms 1099-R.
Amount DecideOwner(core::System& sys, FormLines& lines, int copy) {
  const Amount entered = lines.Value(f4972::OWNER);
  const bool known = entered == kTaxpayer || entered == kSpouse;
  if (known && CopyCountOf(sys, f4972::kFormType) > 1) return entered;
  Amount owner = known ? entered : kTaxpayer;
  if (HasLumpSum(sys, 0) && !OtherCopyOwnedBy(sys, copy, kTaxpayer)) {
    owner = kTaxpayer;
  } else if (HasLumpSum(sys, 0) || HasLumpSum(sys, 1)) {
    owner = kSpouse;
  }
  return lines.Put(f4972::OWNER, owner);
}

// The Part I answers that rule the distribution out: not the whole balance, a rollover,
// neither a beneficiary nor a qualifying participant, or the form used before.
bool Ineligible(FormLines& lines) {
  const auto answer = [&](std::uint8_t field) { return Upper(lines.Value(field)); };
  return answer(f4972::Q1_ENTIRE_BALANCE) == 'N' || answer(f4972::Q2_ROLLOVER) == 'Y' ||
         (answer(f4972::Q3_BENEFICIARY) == 'N' && answer(f4972::Q4_PARTICIPANT) == 'N') ||
         answer(f4972::Q5A_USED_BEFORE) == 'Y' || answer(f4972::Q5B_USED_FOR_PARTICIPANT) == 'Y';
}

// The lines of one averaging option: the part of the taxable amount and of the annuity that
// is taxed, the tax on each part, years times each, and the recipient's share of the
// difference.
struct OptionLines {
  std::uint8_t part, partTax, tax, annuityPart, annuityPartTax, annuityTax, net;
};
constexpr OptionLines kFiveYear{f4972::L23, f4972::L24, f4972::L25, f4972::L26, f4972::L27, f4972::L28, f4972::L29};
constexpr OptionLines kTenYear{f4972::L30, f4972::L31, f4972::L32, f4972::L33, f4972::L34, f4972::L35, f4972::L36};

Amount PutOption(FormLines& lines, const OptionLines& at, AveragingYears years, const AveragingTax& t,
                 std::int32_t share, char round) {
  const Amount n = static_cast<Amount>(years);
  const auto fraction = static_cast<std::int32_t>(10000 / n);  // 20% or 10%, in hundredths of a percent
  lines.Put(at.part, ApplyRate(t.taxable, fraction, round));
  lines.Put(at.partTax, t.tax / n);
  lines.Put(at.tax, t.tax);
  lines.Put(at.annuityPart, ApplyRate(t.annuityTaxable, fraction, round));
  lines.Put(at.annuityPartTax, t.annuityTax / n);
  lines.Put(at.annuityTax, t.annuityTax);
  return lines.Put(at.net, ApplyRecipientShare(t.net, share, round));
}

}  // namespace

void CalcForm4972(core::System& sys, int copy) {
  FormLines lines(sys, f4972::kFormType);
  const char round = sys.options.RoundToDollars;
  const Amount owner = DecideOwner(sys, lines, copy);
  const int person = PersonOf(owner);
  Publish(sys, kForm4972Summary, copy, f4972_summary::kOwner, owner);

  if (Ineligible(lines)) {
    for (const std::uint8_t field : kComputedLines) lines.Put(field, 0);
    Publish(sys, kForm4972Summary, copy, f4972_summary::kTax, lines.Value(f4972::L38));
    return;
  }

  // Part II: the capital gain part at 20%, the election checked whenever there is one.
  const Amount capitalGain = lines.Put(f4972::L6, Total(sys, totals::kLumpCapitalGain + person));
  if (capitalGain > 0) lines.Put(f4972::CAPITAL_GAIN_ELECTION, CheckBox(true));
  const bool elected = IsChecked(lines.Value(f4972::CAPITAL_GAIN_ELECTION));
  const Amount capitalGainTax = lines.Put(f4972::L7, elected ? CapitalGainPartTax(capitalGain, round) : 0);

  // Part III: without the election the capital gain part is taxed with the ordinary part.
  const Amount ordinary =
      lines.Put(f4972::L8, Total(sys, totals::kLumpOrdinary + person) + (elected ? 0 : capitalGain));
  const Amount taxable = lines.Put(f4972::L10, std::max<Amount>(0, ordinary - lines.Value(f4972::L9)));
  const Amount annuity = lines.Value(f4972::L11);
  const Amount total = lines.Put(f4972::L12, taxable + annuity);
  const Amount estateTax = lines.Value(f4972::L18);
  const Amount sharePercent = Total(sys, totals::kLumpPercent + person);
  const auto share = static_cast<std::int32_t>(sharePercent != 0 ? lines.Put(f4972::SHARE, sharePercent)
                                                                 : lines.Value(f4972::SHARE));

  const AveragingTax five = ComputeAveragingTax(AveragingYears::kFive, total, estateTax, annuity, round);
  const AveragingTax ten = ComputeAveragingTax(AveragingYears::kTen, total, estateTax, annuity, round);

  // The minimum distribution allowance, step by step; none from $70,000.
  const bool allowed = total < 7'000'000;
  const Amount excess = allowed ? std::max<Amount>(0, total - 2'000'000) : 0;
  lines.Put(f4972::L13, allowed ? std::min<Amount>(1'000'000, ApplyRate(total, 5000, round)) : 0);
  lines.Put(f4972::L14, excess);
  lines.Put(f4972::L15, ApplyRate(excess, 2000, round));
  lines.Put(f4972::L16, five.allowance);
  lines.Put(f4972::L17, total - five.allowance);
  lines.Put(f4972::L19, five.taxable);
  lines.Put(f4972::L20, five.annuityRatio);
  lines.Put(f4972::L21, five.annuityAllowance);
  lines.Put(f4972::L22, five.annuityTaxable);

  const Amount fiveYear = PutOption(lines, kFiveYear, AveragingYears::kFive, five, share, round);
  const Amount tenYear = PutOption(lines, kTenYear, AveragingYears::kTen, ten, share, round);
  Amount option = std::min(fiveYear, tenYear);
  switch (lines.Value(f4972::OPTION)) {
    case '1': option = fiveYear; break;
    case '2': option = tenYear; break;
    case '3': option = 0; break;
    default: break;
  }
  const Amount chosen = lines.Put(f4972::L37, option);
  const Amount tax = lines.Put(f4972::L38, capitalGainTax + chosen);
  Publish(sys, kForm4972Summary, copy, f4972_summary::kTax, tax);
}

}  // namespace kelvra::calc
