#include "calc/forms/schse_calc.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "calc/checked_box.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/w2_calc.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
#include "calc/rounding.h"
#include "forms/f1040_fields.h"
#include "forms/schse_fields.h"

namespace kelvra::calc {

namespace schse = forms::schse;
namespace f1040 = forms::f1040;

namespace {

constexpr Amount OwnerCode(int person) { return person == 0 ? kTaxpayerOwner : kSpouseOwner; }

bool MarkedExempt(MainLines& main, int person) {
  return IsChecked(main.Value(person == 0 ? f1040::TAXPAYER_SE_EXEMPT : f1040::SPOUSE_SE_EXEMPT));
}

// Whether a copy other than `copy` was last computed as the person's.
bool OtherCopyBelongsTo(const core::System& sys, int copy, int person) {
  const int count = CopyCountOf(sys, schse::kFormType);
  for (int c = 1; c <= count; ++c) {
    if (c == copy) continue;
    const Amount owner = SummaryValue(sys, kScheduleSESummary, c, schse_summary::kOwner);
    if (owner != 0 && PersonOf(owner) == person) return true;
  }
  return false;
}

// The copy is the taxpayer's when he has net earnings above the minimum, no other copy and
// no exemption, otherwise the spouse's on the same terms. Once the return holds both copies,
// the owner each one carries stands.
Amount SettleScheduleOwner(core::System& sys, FormLines& lines, MainLines& main, int copy) {
  const Amount entered = lines.Value(schse::OWNER);
  const bool known = entered == kTaxpayerOwner || entered == kSpouseOwner;
  if (known && CopyCountOf(sys, schse::kFormType) > 1) return entered;
  for (const int person : {0, 1}) {
    if (Total(sys, totals::kNetEarnings + person) <= kNetEarningsMinimum) continue;
    if (OtherCopyBelongsTo(sys, copy, person) || MarkedExempt(main, person)) continue;
    return lines.Put(schse::OWNER, OwnerCode(person)) == kSpouseOwner ? kSpouseOwner : kTaxpayerOwner;
  }
  return SettleOwner(lines, schse::OWNER);
}

// One figure of the person's Forms 4137 (tips the employer did not know of), summed.
Amount TipsOf(const core::System& sys, int person, int slot) {
  Amount tips = 0;
  const int count = CopyCountOf(sys, kForm4137Summary.formType);
  for (int c = 1; c <= count; ++c) {
    if (PersonOf(SummaryValue(sys, kForm4137Summary, c, f4137_summary::kOwner)) != person) continue;
    tips += SummaryValue(sys, kForm4137Summary, c, slot);
  }
  return tips;
}

// The person's figures from the rest of the return.
struct Earnings {
  Amount farm = 0;          // Schedules F and K-1 farm earnings
  std::optional<Amount> grossFarm;  // line 11 of the person's Schedules F, when there are any
  Amount other = 0;         // Schedules C and other K-1 earnings
  Amount socialSecurityWages = 0;
  Amount medicareWages = 0;
  Amount socialSecurityTips = 0;  // unreported tips subject to each tax
  Amount medicareTips = 0;
};

// The gross farm income of the person's own Schedules F (their line 11), none without one.
std::optional<Amount> GrossFarmIncomeOf(const core::System& sys, int person) {
  std::optional<Amount> gross;
  for (int n = 1; n <= PublishedCopies(sys, kScheduleFSummary); ++n) {
    if (PersonOf(SummaryValue(sys, kScheduleFSummary, n, schf_summary::kOwner)) != person) continue;
    gross = gross.value_or(0) + SummaryValue(sys, kScheduleFSummary, n, schf_summary::kGrossIncome);
  }
  return gross;
}

Earnings EarningsOf(const core::System& sys, int person) {
  Earnings e;
  e.grossFarm = GrossFarmIncomeOf(sys, person);
  e.farm = Total(sys, totals::kFarmProfit + person) + Total(sys, totals::kK1Farm + person);
  // An employee's Form 2106 gives no self-employment income: its excess reimbursements are wages.
  e.other = Total(sys, totals::kScheduleCProfit + person) + Total(sys, totals::kK1SelfEmployment + person);
  e.socialSecurityWages = Total(sys, totals::kSocialSecurityWages + person);
  e.medicareWages = Total(sys, totals::kMedicareWages + person);
  e.socialSecurityTips = TipsOf(sys, person, f4137_summary::kSocialSecurityTips);
  e.medicareTips = TipsOf(sys, person, f4137_summary::kMedicareTips);
  return e;
}

struct Result {
  Amount netEarnings = 0;
  Amount tax = 0;
};

Amount NetEarnings(Amount income, char roundToDollars) {
  return income > 0 ? ApplyRate(income, kNetEarningsRate, roundToDollars) : 0;
}

Result ShortSchedule(FormLines& lines, const Earnings& e, char roundToDollars) {
  const Amount farm = lines.Put(schse::L1, e.farm);
  const Amount other = lines.Put(schse::L2, e.other);
  const Amount combined = lines.Put(schse::L3, farm + other);
  const Amount net = lines.Put(schse::L4, NetEarnings(combined, roundToDollars));
  return {net, lines.Put(schse::L5, ShortScheduleTax(net, roundToDollars))};
}

// Two-thirds of a gross income (none for a negative one), to the nearest cent.
Amount TwoThirds(Amount gross, char roundToDollars) {
  if (gross <= 0) return 0;
  return RoundAmount(static_cast<Amount>((std::int64_t{gross} * 2 + 1) / 3), roundToDollars);
}

Result LongSchedule(FormLines& lines, const Earnings& e, char roundToDollars) {
  // The gross farm income is line 11 of the owner's Schedules F unless the preparer overrides
  // it; without one of them (a farm partnership's alone) it stands as entered.
  const Amount grossFarm = e.grossFarm ? lines.Put(schse::GROSS_FARM_INCOME, *e.grossFarm)
                                       : lines.Value(schse::GROSS_FARM_INCOME);
  // The optional methods replace the actual farm or nonfarm earnings they are elected for; the
  // farm method only for a farm small enough for it.
  const bool farmOptional =
      IsChecked(lines.Value(schse::FARM_OPTIONAL)) && FarmOptionalMethodAllowed(grossFarm, e.farm);
  const bool nonfarmOptional = IsChecked(lines.Value(schse::NONFARM_OPTIONAL));
  const Amount maximum = lines.Put(schse::LONG_L16, kOptionalMethodMaximum);
  const Amount farmMethod =
      lines.Put(schse::LONG_L17, farmOptional ? std::min(TwoThirds(grossFarm, roundToDollars), maximum) : 0);
  const Amount left = lines.Put(schse::LONG_L18, maximum - farmMethod);
  const Amount nonfarmMethod = lines.Put(
      schse::LONG_L19,
      nonfarmOptional ? std::max<Amount>(0, std::min(TwoThirds(lines.Value(schse::GROSS_NONFARM_INCOME), roundToDollars), left))
                      : 0);

  const Amount farm = lines.Put(schse::LONG_L1, farmOptional ? 0 : e.farm);
  const Amount other = lines.Put(schse::LONG_L2, nonfarmOptional ? 0 : e.other);
  const Amount combined = lines.Put(schse::LONG_L3, farm + other);
  const Amount regular = lines.Put(schse::LONG_L4A, combined > 0 ? NetEarnings(combined, roundToDollars) : combined);
  const Amount optional = lines.Put(schse::LONG_L4B, farmMethod + nonfarmMethod);

  // Below the minimum the self-employment earnings owe nothing; church employee income is
  // taxed on its own when it reaches $100 of net earnings.
  const Amount churchIncome = lines.Value(schse::LONG_L5A);
  Amount church = ApplyRate(std::max<Amount>(churchIncome, 0), kNetEarningsRate, roundToDollars);
  if (church < kChurchIncomeMinimum) church = 0;
  church = lines.Put(schse::LONG_L5B, church);
  Amount selfEmployment = regular + optional;
  if (selfEmployment < kNetEarningsMinimum && churchIncome > 0) selfEmployment = 0;
  selfEmployment = lines.Put(schse::LONG_L4C, selfEmployment);
  const Amount net =
      lines.Put(schse::LONG_L6, (selfEmployment >= kNetEarningsMinimum ? selfEmployment : 0) + church);

  const Amount ssBase = lines.Put(schse::LONG_L7, kSocialSecurityWageBase);
  const Amount ssWages = lines.Put(schse::LONG_L8A, e.socialSecurityWages);
  const Amount ssTips = lines.Put(schse::LONG_L8B, e.socialSecurityTips);
  const Amount ssCovered = lines.Put(schse::LONG_L8C, ssWages + ssTips);
  const Amount ssLeft = lines.Put(schse::LONG_L9, std::max<Amount>(ssBase - ssCovered, 0));
  const Amount ssTax = lines.Put(
      schse::LONG_L10, ApplyRate(std::max<Amount>(std::min(net, ssLeft), 0), kSocialSecurityPartRate, roundToDollars));

  const Amount medicareBase = lines.Put(schse::LONG_L11, kMedicareWageBase);
  const Amount medicareWages = lines.Put(schse::LONG_L12A, e.medicareWages);
  const Amount medicareTips = lines.Put(schse::LONG_L12B, e.medicareTips);
  const Amount medicareCovered = lines.Put(schse::LONG_L12C, medicareWages + medicareTips);
  const Amount medicareLeft = lines.Put(schse::LONG_L13, std::max<Amount>(medicareBase - medicareCovered, 0));
  const Amount medicareTax = lines.Put(
      schse::LONG_L14, ApplyRate(std::max<Amount>(std::min(net, medicareLeft), 0), kMedicarePartRate, roundToDollars));

  return {net, lines.Put(schse::LONG_L15, ssTax + medicareTax)};
}

constexpr std::array<schse::Field, 5> kShortLines = {schse::L1, schse::L2, schse::L3, schse::L4, schse::L5};
constexpr std::array<schse::Field, 25> kLongLines = {
    schse::LONG_L1,   schse::LONG_L2,   schse::LONG_L3,   schse::LONG_L4A,  schse::LONG_L4B,  schse::LONG_L4C,
    schse::LONG_L5B,  schse::LONG_L6,   schse::LONG_L7,   schse::LONG_L8A,  schse::LONG_L8B,  schse::LONG_L8C,
    schse::LONG_L9,   schse::LONG_L10,  schse::LONG_L11,  schse::LONG_L12A, schse::LONG_L12B, schse::LONG_L12C,
    schse::LONG_L13,  schse::LONG_L14,  schse::LONG_L15,  schse::LONG_L16,  schse::LONG_L17,  schse::LONG_L18,
    schse::LONG_L19};
// What the preparer enters on the long schedule, besides its computed lines.
constexpr std::array<schse::Field, 3> kLongEntries = {schse::LONG_L5A, schse::GROSS_FARM_INCOME,
                                                      schse::GROSS_NONFARM_INCOME};

template <std::size_t N>
void Clear(FormLines& lines, const std::array<schse::Field, N>& fields) {
  for (const schse::Field f : fields) lines.Put(f, 0);
}

}  // namespace

bool FarmOptionalMethodAllowed(Amount grossFarmIncome, Amount netFarmProfit) {
  return grossFarmIncome <= kFarmOptionalGrossLimit || netFarmProfit < kFarmOptionalProfitLimit;
}

Amount ShortScheduleTax(Amount netEarnings, char roundToDollars) {
  if (netEarnings < kNetEarningsMinimum) return 0;
  if (netEarnings < kSocialSecurityWageBase) return ApplyRate(netEarnings, kSelfEmploymentRate, roundToDollars);
  if (netEarnings < kMedicareWageBase) {
    return ApplyRate(netEarnings - kSocialSecurityWageBase, kMedicarePartRate, roundToDollars) +
           ApplyRate(kSocialSecurityWageBase, kSocialSecurityPartRate, roundToDollars) +
           ApplyRate(kSocialSecurityWageBase, kMedicarePartRate, roundToDollars);
  }
  return RoundAmount(kMaximumSelfEmploymentTax, roundToDollars);
}

void CalcScheduleSE(core::System& sys, int copy) {
  FormLines lines(sys, schse::kFormType);
  MainLines main(sys);
  const char roundToDollars = sys.options.RoundToDollars;

  const Amount owner = SettleScheduleOwner(sys, lines, main, copy);
  const int person = PersonOf(owner);
  lines.PutText(schse::PERSON_NAME, OwnerName(main, owner));
  lines.PutText(schse::SSN, OwnerSsn(main, owner));
  Publish(sys, kScheduleSESummary, copy, schse_summary::kOwner, owner);

  // A person exempt from the tax on his ministry files the schedule only for other earnings,
  // which he says by checking box A.
  const bool reportsAnyway = IsChecked(lines.Value(schse::BOX_A));
  if (MarkedExempt(main, person) && !reportsAnyway) {
    Clear(lines, kShortLines);
    Clear(lines, kLongLines);
    Clear(lines, kLongEntries);
    Publish(sys, kScheduleSESummary, copy, schse_summary::kNetEarnings, 0);
    Publish(sys, kScheduleSESummary, copy, schse_summary::kTax, 0);
    return;
  }

  const Earnings earnings = EarningsOf(sys, person);
  const bool useLong = IsChecked(lines.Value(schse::USE_LONG)) || reportsAnyway ||
                       earnings.socialSecurityWages > 0 || earnings.medicareWages > 0 ||
                       earnings.socialSecurityTips > 0 || earnings.medicareTips > 0 ||
                       lines.Value(schse::LONG_L5A) > 0 || IsChecked(lines.Value(schse::FARM_OPTIONAL)) ||
                       IsChecked(lines.Value(schse::NONFARM_OPTIONAL));
  Result result;
  if (useLong) {
    Clear(lines, kShortLines);
    result = LongSchedule(lines, earnings, roundToDollars);
  } else {
    Clear(lines, kLongLines);
    result = ShortSchedule(lines, earnings, roundToDollars);
  }
  Publish(sys, kScheduleSESummary, copy, schse_summary::kNetEarnings, result.netEarnings);
  Publish(sys, kScheduleSESummary, copy, schse_summary::kTax, result.tax);
}

}  // namespace kelvra::calc
