#include "calc/forms/f2441_calc.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/dependents_calc.h"
#include "calc/forms/filing_status_rules.h"
#include "calc/forms/income_totals.h"
#include "calc/line_text.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "forms/f2441_fields.h"
#include "forms/form_types.h"
#include "forms/provider_fields.h"
#include "forms/sch2_fields.h"

namespace kelvra::calc {

namespace {

using F = forms::f2441::Field;
using M = forms::f1040::Field;

constexpr std::string_view kProviderMarker = "See Statement   ";
constexpr std::string_view kAmountMarker = "See Stmt   ";
// Marks a credit held down by the tentative minimum tax.
constexpr std::string_view kLimitLabel = "AMT";

constexpr Amount kOnePersonExpenses = 240'000;
constexpr Amount kMorePersonsExpenses = 480'000;
constexpr Amount kExclusionLimit = 500'000;
constexpr Amount kSeparateExclusionLimit = 250'000;

struct ProviderRow {
  F name, id, address, amount;
};
constexpr std::array<ProviderRow, 2> kProviderRows = {{
    {F::NAME_1, F::ID_1, F::ADDRESS_1, F::AMOUNT_1},
    {F::NAME_2, F::ID_2, F::ADDRESS_2, F::AMOUNT_2},
}};

void ClearMarker(FormLines& form, F field) {
  std::string text = form.Text(field);
  const std::string before = text;
  ClearStatementMarker(text);
  if (text != before) form.PutText(field, text);
}

// Lines 1 and 2. With the care-provider list the providers are listed there, the form shows
// the statement markers in their place, and the list's total is the expenses paid.
Amount PutProviders(core::System& sys, FormLines& form) {
  if (!HasCopy(sys, forms::type::PROVIDER)) {
    ClearMarker(form, F::NAME_1);
    ClearMarker(form, F::AMOUNT_LABEL);
    Amount paid = 0;
    for (const ProviderRow& row : kProviderRows) paid += form.Value(row.amount);
    return form.Put(F::L2, paid);
  }
  ComputeEachCopy(sys, forms::type::PROVIDER);
  const Amount paid = FormLines(sys, forms::type::PROVIDER).Value(forms::provider::TOTAL);
  for (const ProviderRow& row : kProviderRows) {
    for (const F text : {row.name, row.id, row.address}) form.PutText(text, "");
    form.Put(row.amount, 0);
  }
  // The list hangs on the first name, so the marker there is what the list supplies.
  form.SupplyText(F::NAME_1, kProviderMarker);
  form.PutText(F::AMOUNT_LABEL, kAmountMarker);
  return form.Put(F::L2, paid);
}

// Part III: the benefits excluded and taxable, and line 25, the expenses left for the
// credit.
Amount PutBenefits(core::System& sys, FormLines& form, bool separateLimit, Amount paid, Amount limit, Amount yours,
                   Amount spouses) {
  const Amount kept = form.Put(F::L13, std::max<Amount>(form.Value(F::L11) - form.Value(F::L12), 0));
  const Amount incurred = form.Put(F::L14, paid);
  const Amount smaller = form.Put(F::L15, std::min(kept, incurred));
  const Amount you = form.Put(F::L16, yours);
  const Amount spouse = form.Put(F::L17, spouses);
  const Amount smallest = form.Put(F::L18, std::min({smaller, you, spouse}));
  const Amount excluded = form.Put(F::L19, std::min(smallest, separateLimit ? kSeparateExclusionLimit : kExclusionLimit));
  // Forfeited benefits were never received: what is taxed is what was kept less the exclusion.
  const Amount taxable = form.Put(F::L20, std::max<Amount>(kept - excluded, 0));
  SetTotal(sys, totals::kDependentCareExclusion, excluded);
  SetTotal(sys, totals::kTaxableDependentCare, taxable);

  const Amount left = form.Put(F::L21, std::max<Amount>(paid - excluded, 0));
  const Amount room = form.Put(F::L22, limit);
  const Amount already = form.Put(F::L23, excluded);
  const Amount open = form.Put(F::L24, std::max<Amount>(room - already, 0));
  return form.Put(F::L25, std::min(left, open));
}

void ClearBenefits(core::System& sys, FormLines& form) {
  for (const F line : {F::L13, F::L14, F::L15, F::L16, F::L17, F::L18, F::L19, F::L20, F::L21, F::L22, F::L23,
                       F::L24, F::L25}) {
    form.Put(line, 0);
  }
  SetTotal(sys, totals::kDependentCareExclusion, 0);
  SetTotal(sys, totals::kTaxableDependentCare, 0);
}

// A main-form line as it stood before the main computation added the taxable benefits of
// its last run to it (nothing was added to a line the preparer overrode).
Amount BeforeBenefits(MainLines& main, M line, Amount added) {
  return main.Locked(line) ? main.Value(line) : main.Value(line) - added;
}

void ComputeCareForm(core::System& sys, std::uint8_t formType) {
  MainLines main(sys);
  FormLines form(sys, formType);
  const char filingStatus = main.Char(M::FILING_STATUS);
  const bool joint = IsJoint(filingStatus);
  // A married person filing separately who lived with the spouse is still married for the
  // credit, which then needs a joint return, and excludes at most the separate amount; one
  // who lived apart is treated as unmarried.
  const bool separateWithSpouse = filingStatus == '3' && !LivedApartAllYear(main);
  // The main computation adds the taxable benefits to the taxpayer's earned income and to
  // line 31 after computing this form, and the whole-return pass runs the form again after
  // that: the form takes them out again, so that it gives the same lines whenever it runs.
  const Amount added = Total(sys, totals::kTaxableDependentCare);
  const Amount yours = BeforeBenefits(main, M::EARNED_INCOME, added);
  const Amount spouses = main.Value(M::SPOUSE_EARNED_INCOME);

  const Amount paid = PutProviders(sys, form);
  const Amount persons = form.Put(F::L3, std::max(DependentCarePersons(sys), 1));
  const Amount limit = persons >= 2 ? kMorePersonsExpenses : kOnePersonExpenses;

  const Amount benefits = form.Put(F::L11, Total(sys, totals::kW2DependentCare));
  Amount qualified = 0;
  if (benefits > 0) {
    qualified = PutBenefits(sys, form, separateWithSpouse, paid, limit, yours, joint ? spouses : yours);
  } else {
    ClearBenefits(sys, form);
    qualified = std::min(paid, limit);
  }
  qualified = form.Put(F::L4, qualified);
  // For the credit, earned income and the adjusted gross income include the taxable benefits.
  const Amount taxable = Total(sys, totals::kTaxableDependentCare);
  const Amount you = form.Put(F::L5, yours + taxable);
  const Amount spouse = form.Put(F::L6, joint ? spouses : you);
  const Amount expenses = form.Put(F::L7, std::min({qualified, you, spouse}));
  const Amount agi =
      form.Put(F::L8, main.Locked(M::L31) ? main.Value(M::L31) : main.Value(M::L31) - added + taxable);
  const auto rate = static_cast<std::int32_t>(form.Put(F::L9, CareCreditRate(agi)));  // 2000..3000
  Amount credit = form.Put(F::L10, separateWithSpouse ? 0 : ApplyRate(expenses, rate, sys.options.RoundToDollars));

  bool limited = false;
  const Amount minimumTax = Total(sys, totals::kTentativeMinimumTax);
  if (minimumTax > 0) {
    const Amount most = std::max<Amount>(main.Value(M::L40) - minimumTax, 0);
    limited = credit > most;
    credit = std::min(credit, most);
  }
  credit = form.Put(F::CREDIT, credit);
  const std::string_view label = limited ? kLimitLabel : "";
  form.PutText(F::CREDIT_LABEL, label);
  main.Supply(M::L41, credit);
  main.PutText(M::L41_LABEL, label);
}

}  // namespace

std::int32_t CareCreditRate(Amount adjustedGrossIncome) {
  constexpr Amount kFullRateIncome = 1'000'000;
  constexpr Amount kStep = 200'000;
  if (adjustedGrossIncome <= kFullRateIncome) return 3000;
  const Amount steps = (adjustedGrossIncome - kFullRateIncome - 1) / kStep + 1;
  return static_cast<std::int32_t>(std::max<Amount>(3000 - 100 * steps, 2000));
}

void CalcForm2441(core::System& sys, int) { ComputeCareForm(sys, forms::f2441::kFormType); }
void CalcSchedule2(core::System& sys, int) { ComputeCareForm(sys, forms::sch2::kFormType); }

}  // namespace kelvra::calc
