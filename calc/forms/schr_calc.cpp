#include "calc/forms/schr_calc.h"

#include <algorithm>
#include <cstdint>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/income_totals.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "calc/tax/standard_deduction.h"
#include "forms/sch3_fields.h"
#include "forms/schr_fields.h"

namespace kelvra::calc {

namespace {

using M = forms::f1040::Field;
using R = forms::schr::Field;
namespace sch3 = forms::sch3;

// Schedule 3 holds Schedule R's fields in the same order, so one set of field numbers reads
// both schedules.
static_assert(static_cast<int>(sch3::QUALIFYING_BOX) == R::QUALIFYING_BOX &&
              static_cast<int>(sch3::STATEMENT_ON_FILE) == R::STATEMENT_ON_FILE &&
              static_cast<int>(sch3::DISABILITY_INCOME) == R::DISABILITY_INCOME &&
              static_cast<int>(sch3::L10) == R::L10 && static_cast<int>(sch3::L13B) == R::L13B &&
              static_cast<int>(sch3::L24) == R::L24);

constexpr Amount kDisabledSpouseAmount = 500'000;  // box 6: added to the disabled spouse's income
constexpr std::int32_t kHalf = 5000;
constexpr std::int32_t kCreditRate = 1500;

bool Blank(Amount boxValue) { return boxValue == 0 || boxValue == ' '; }

// The box as the preparer chose it, or as the ages tell it when none is chosen.
char QualifyingBox(MainLines& main, FormLines& r) {
  const Amount chosen = r.Value(R::QUALIFYING_BOX);
  if (!Blank(chosen) || r.Locked(R::QUALIFYING_BOX)) return static_cast<char>(chosen);
  const char preset = ElderlyBoxFromAges(FilingStatusOf(main), SixtyFiveOrOlder(main.Text(M::TAXPAYER_BIRTH_DATE)),
                                         SixtyFiveOrOlder(main.Text(M::SPOUSE_BIRTH_DATE)), LivedApartAllYear(main));
  if (preset == 0) return ' ';
  return static_cast<char>(r.Put(R::QUALIFYING_BOX, static_cast<unsigned char>(preset)));
}

// Lines 10 to 12: the initial amount, limited by the disability income where it applies.
Amount InitialAmount(core::System& sys, FormLines& r, char box) {
  const Amount initial = r.Put(R::L10, ElderlyInitialAmount(box));
  const Amount disability = r.Put(R::DISABILITY_INCOME, Total(sys, totals::kDisabilityPensions));
  if (!TakesDisabilityIncome(box)) {
    r.Put(R::L11, 0);
    return r.Put(R::L12, initial);
  }
  const Amount limit = r.Put(R::L11, disability + (box == '6' ? kDisabledSpouseAmount : 0));
  return r.Put(R::L12, std::min(initial, limit));
}

// Lines 13 to 18: what reduces the initial amount.
Amount Reductions(MainLines& main, FormLines& r, char box, char round) {
  const Amount socialSecurity = r.Put(R::L13A, std::max<Amount>(main.Value(M::L21A) - main.Value(M::L21B), 0));
  const Amount nontaxable = r.Put(R::L13C, socialSecurity + r.Value(R::L13B));
  // Form 1040A has its adjusted gross income only where Form 1040 has line 31.
  const Amount income = r.Put(R::L14, main.Has(M::L32) ? main.Value(M::L32) : main.Value(M::L31));
  const Amount base = r.Put(R::L15, ElderlyIncomeBase(box));
  const Amount over = r.Put(R::L16, std::max<Amount>(income - base, 0));
  const Amount half = r.Put(R::L17, ApplyRate(over, kHalf, round));
  return r.Put(R::L18, nontaxable + half);
}

void ComputeElderlyCredit(core::System& sys, std::uint8_t formType) {
  MainLines main(sys);
  FormLines r(sys, formType);
  const char round = sys.options.RoundToDollars;
  const char box = QualifyingBox(main, r);

  const Amount initial = InitialAmount(sys, r, box);
  const Amount left = r.Put(R::L19, std::max<Amount>(initial - Reductions(main, r, box, round), 0));
  const Amount credit = r.Put(R::L20, ApplyRate(left, kCreditRate, round));

  // Form 1040A has no additional taxes: its tax is the line 38 total.
  const Amount tax = r.Put(R::L21, main.Has(M::L40) ? main.Value(M::L40) : main.Value(M::L38));
  const Amount careCredit = r.Put(R::L22, main.Value(M::L41));
  const Amount taxLeft = r.Put(R::L23, std::max<Amount>(tax - careCredit, 0));

  // The credits may not take the tax below the tentative minimum tax (Form 1040 only).
  Amount allowed = std::min(credit, taxLeft);
  bool limitedByMinimumTax = false;
  const Amount minimumTax = main.IsForm1040() ? Total(sys, totals::kTentativeMinimumTax) : 0;
  if (minimumTax > 0) {
    const Amount aboveMinimum = std::max<Amount>(taxLeft - minimumTax, 0);
    limitedByMinimumTax = aboveMinimum < allowed;
    allowed = std::min(allowed, aboveMinimum);
  }
  const Amount line24 = r.Put(R::L24, allowed);

  main.Supply(M::L42, line24);
  main.PutText(M::L42_LABEL, limitedByMinimumTax ? kMinimumTaxLabel : "");
}

}  // namespace

Amount ElderlyInitialAmount(char box) {
  switch (box) {
    case '1': case '2': case '4': case '7': return 500'000;
    case '3': case '5': case '6': return 750'000;
    case '8': case '9': return 375'000;
    default: return 0;
  }
}

Amount ElderlyIncomeBase(char box) {
  switch (box) {
    case '1': case '2': return 750'000;
    case '3': case '4': case '5': case '6': case '7': return 1'000'000;
    case '8': case '9': return 500'000;
    default: return 0;
  }
}

bool TakesDisabilityIncome(char box) {
  return box == '2' || box == '4' || box == '5' || box == '6' || box == '9';
}

char ElderlyBoxFromAges(char filingStatus, std::optional<bool> you65, std::optional<bool> spouse65,
                        bool livedApartAllYear) {
  const bool youAre = you65.value_or(false);
  switch (filingStatus) {
    case '1': case '4': case '5': return youAre ? '1' : 0;
    case '2': return youAre && spouse65.value_or(false) ? '3' : 0;
    case '3': return youAre && livedApartAllYear ? '8' : 0;
    default: return 0;
  }
}

void CalcScheduleR(core::System& sys, int) { ComputeElderlyCredit(sys, forms::schr::kFormType); }
void CalcSchedule3(core::System& sys, int) { ComputeElderlyCredit(sys, sch3::kFormType); }

}  // namespace kelvra::calc
