#include "calc/forms/irawk_calc.h"

#include <algorithm>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/income_totals.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "calc/tax/birth_dates.h"
#include "forms/irawk_fields.h"

namespace kelvra::calc {

namespace {

using M = forms::f1040::Field;
using W = forms::irawk::Field;

constexpr Amount kMaxContribution = 200'000;
constexpr Amount kSpousalTotal = 225'000;
constexpr Amount kPhaseoutRange = 1'000'000;

// One person's column of the worksheet.
struct Column {
  W wages, selfEmployment, alimony, other, halfTax, keogh, elected;
  W limit, compensation, contributions, deduction, notDeducted;
};
constexpr Column kYours{W::WAGES, W::SELF_EMPLOYMENT, W::ALIMONY, W::OTHER_COMPENSATION, W::HALF_SE,
                        W::KEOGH, W::ELECTED_NONDEDUCTIBLE, W::L7, W::L8, W::L9, W::L10, W::L11};
constexpr Column kSpouse{W::WAGES_SPOUSE, W::SELF_EMPLOYMENT_SPOUSE, W::ALIMONY_SPOUSE,
                         W::OTHER_COMPENSATION_SPOUSE, W::HALF_SE_SPOUSE, W::KEOGH_SPOUSE,
                         W::ELECTED_NONDEDUCTIBLE_SPOUSE, W::L7_SPOUSE, W::L8_SPOUSE, W::L9_SPOUSE,
                         W::L10_SPOUSE, W::L11_SPOUSE};

// Wages and other earned income less the deductions of lines 25 and 27; a self-employment
// loss does not reduce wages.
Amount Compensation(core::System& sys, MainLines& main, FormLines& wk, const Column& c, int person) {
  const Amount wages = wk.Put(c.wages, Total(sys, totals::kW2Wages + person));
  const Amount se = wk.Put(c.selfEmployment, std::max<Amount>(Total(sys, totals::kNetEarnings + person), 0));
  // Alimony received is the taxpayer's unless the preparer moves it.
  const Amount alimony = person == 0 ? wk.Put(c.alimony, main.Value(M::L11)) : wk.Value(c.alimony);
  const Amount half = wk.Put(c.halfTax, Total(sys, totals::kHalfSelfEmploymentTax + person));
  const Amount keogh = wk.Put(c.keogh, main.Value(person == 0 ? M::L27_KEOGH : M::L27_SPOUSE_KEOGH));
  return wk.Put(c.compensation, std::max<Amount>(wages + se + alimony + wk.Value(c.other) - half - keogh, 0));
}

Amount Contributions(FormLines& wk, const Column& c) {
  return std::clamp<Amount>(wk.Value(c.contributions), 0, kMaxContribution);
}

// The smallest of the limit, the compensation and the contributions, less what the person
// chooses to leave nondeductible.
Amount Deduction(FormLines& wk, const Column& c, Amount limit, Amount compensation, Amount contributions) {
  const Amount deductible = std::min({limit, compensation, contributions});
  return std::max<Amount>(deductible - std::clamp<Amount>(wk.Value(c.elected), 0, deductible), 0);
}

void ClearColumn(FormLines& wk, const Column& c) {
  for (const W line : {c.wages, c.selfEmployment, c.halfTax, c.keogh, c.limit, c.compensation, c.deduction,
                       c.notDeducted}) {
    wk.Put(line, 0);
  }
}

void ClearSpousal(FormLines& wk) {
  for (const W line : {W::L12, W::L13, W::L14, W::L15, W::L16, W::L17, W::L18, W::L19}) wk.Put(line, 0);
}

}  // namespace

Amount IraApplicableAmount(char filingStatus, bool livedApartAllYear) {
  if (filingStatus == '2' || filingStatus == '5') return 5'000'000;
  if (filingStatus == '3' && !livedApartAllYear) return 1'000'000;
  return 3'500'000;
}

Amount IraPhasedLimit(Amount room, std::int32_t rate, Amount full) {
  if (room >= kPhaseoutRange) return full;
  if (room <= 0) return 0;
  const Amount share = ApplyRate(room, rate, 'N');
  const Amount rounded = (share + 999) / 1000 * 1000;
  return std::clamp<Amount>(rounded, 20'000, full);
}

void CalcIraWorksheet(core::System& sys, int) {
  MainLines main(sys);
  FormLines wk(sys, forms::irawk::kFormType);
  const char status = FilingStatusOf(main);
  const bool joint = status == '2';
  const bool spousal = joint && wk.Value(W::SPOUSAL) == 'Y';

  // On a joint return a plan at work that covers either spouse limits both.
  const bool covered = wk.Value(W::L1A) == 'Y' || (joint && wk.Value(W::L1B) == 'Y');
  const Amount applicable = wk.Put(W::L2, covered ? IraApplicableAmount(status, LivedApartAllYear(main)) : 0);
  const Amount income = wk.Put(W::L3, IncomeWithoutBenefits(main) + main.Value(M::L21B));
  const Amount adjustments = wk.Put(W::L4, AdjustmentsWithoutIra(main));
  const Amount modified = wk.Put(W::L5, income - adjustments);
  const Amount room = wk.Put(W::L6, covered ? std::max<Amount>(applicable - modified, 0) : 0);
  const auto limitAt = [&](std::int32_t rate, Amount full) {
    return covered ? IraPhasedLimit(room, rate, full) : full;
  };

  // No IRA deduction in or after the year a person reaches age 70 1/2.
  const bool youTooOld = SeventyAndAHalfByYearEnd(main.Text(M::TAXPAYER_BIRTH_DATE));
  const bool spouseTooOld = SeventyAndAHalfByYearEnd(main.Text(M::SPOUSE_BIRTH_DATE));
  const Amount yourLimit = wk.Put(kYours.limit, youTooOld ? 0 : limitAt(2000, kMaxContribution));
  const Amount yourCompensation = Compensation(sys, main, wk, kYours, 0);
  const Amount yourContributions = Contributions(wk, kYours);
  const Amount yours =
      wk.Put(kYours.deduction, Deduction(wk, kYours, yourLimit, yourCompensation, yourContributions));
  const Amount yourLeft =
      wk.Put(kYours.notDeducted, youTooOld ? 0 : std::max<Amount>(std::min(yourContributions, yourCompensation) - yours, 0));

  Amount spouses = 0;
  Amount spouseLeft = 0;
  if (!joint) {
    ClearColumn(wk, kSpouse);
    ClearSpousal(wk);
  } else if (spousal) {
    // The spouse's IRA shares one limit with the taxpayer's, on the taxpayer's compensation.
    Compensation(sys, main, wk, kSpouse, 1);
    const Amount total = wk.Put(W::L12, limitAt(2250, kSpousalTotal));
    const Amount compensation = wk.Put(W::L13, yourCompensation);
    const Amount allowed = wk.Put(W::L14, std::min(total, compensation));
    const Amount taken = wk.Put(W::L15, yours);
    const Amount room2 = wk.Put(W::L16, spouseTooOld ? 0 : std::max<Amount>(allowed - taken, 0));
    const Amount contributions = wk.Put(W::L17, Contributions(wk, kSpouse));
    spouses = wk.Put(W::L18, Deduction(wk, kSpouse, room2, room2, contributions));
    spouseLeft = wk.Put(W::L19, spouseTooOld ? 0 : std::max<Amount>(contributions - spouses, 0));
    wk.Put(kSpouse.limit, room2);
    wk.Put(kSpouse.deduction, spouses);
    wk.Put(kSpouse.notDeducted, spouseLeft);
  } else {
    ClearSpousal(wk);
    const Amount limit = wk.Put(kSpouse.limit, spouseTooOld ? 0 : limitAt(2000, kMaxContribution));
    const Amount compensation = Compensation(sys, main, wk, kSpouse, 1);
    const Amount contributions = Contributions(wk, kSpouse);
    spouses = wk.Put(kSpouse.deduction, Deduction(wk, kSpouse, limit, compensation, contributions));
    spouseLeft = wk.Put(kSpouse.notDeducted,
                        spouseTooOld ? 0 : std::max<Amount>(std::min(contributions, compensation) - spouses, 0));
  }

  main.Supply(M::L24A, yours);
  main.Put(M::L24B, spouses);
  main.Put(M::IRA_NONDEDUCTIBLE, yourLeft);
  main.Put(M::SPOUSE_IRA_NONDEDUCTIBLE, spouseLeft);
}

}  // namespace kelvra::calc
