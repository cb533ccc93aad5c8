#include "calc/forms/scha_calc.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>

#include "calc/attached_copies.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/f4684_calc.h"
#include "calc/forms/itemwk_calc.h"
#include "calc/forms/main_form_steps.h"
#include "calc/forms/schasup_calc.h"
#include "calc/forms/standing_line.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
#include "calc/rounding.h"
#include "forms/form_types.h"
#include "forms/itemwk_fields.h"
#include "forms/scha_fields.h"

namespace kelvra::calc {

namespace {

namespace scha = forms::scha;
using A = scha::Field;
using M = forms::f1040::Field;

// Rates in hundredths of a percent.
constexpr std::int32_t kMedicalFloor = 750;
constexpr std::int32_t kGiftsLimit = 5000;
constexpr std::int32_t kMiscellaneousFloor = 200;

// The lines a supporting list can stand behind.
constexpr A kListLines[] = {A::L1_EXPENSES,  A::L7,           A::L13,         A::L14,
                            A::L19_EXPENSES, A::L20_EXPENSES, A::L25_EXPENSES};

// "First Last", and on a joint return "& First Last" of the spouse after it, cut to the line.
std::string ReturnName(MainLines& main) {
  std::string name = OwnerName(main, kTaxpayerOwner);
  if (main.Char(M::FILING_STATUS) == '2') {
    const std::string spouse = OwnerName(main, kSpouseOwner);
    if (!spouse.empty()) name += " & " + spouse;
  }
  return name;
}

// A percentage of adjusted gross income; none of a loss.
Amount ShareOfIncome(Amount income, std::int32_t rate, char round) {
  return ApplyRate(std::max<Amount>(income, 0), rate, round);
}

Amount ComputeMedical(core::System& sys, FormLines& a, Amount income, char round) {
  const Amount expenses = a.Value(A::L1_EXPENSES);
  const Amount credit = a.Put(A::L1_HEALTH_CREDIT, Total(sys, totals::kHealthInsuranceCredit));
  const Amount net = a.Put(A::L1, std::max<Amount>(expenses - credit, 0));
  const Amount agi = a.Put(A::L2, income);
  const Amount floor = a.Put(A::L3, ShareOfIncome(agi, kMedicalFloor, round));
  return a.Put(A::L4, std::max<Amount>(net - floor, 0));
}

// The gifts above half the income are not deductible this year; they carry over.
Amount ComputeGifts(core::System& sys, FormLines& a, Amount income, char round) {
  a.Put(A::L13_K1, SummaryValue(sys, kK1Totals, 1, k1_totals::kCharity));
  const Amount total = a.Put(A::L16_TOTAL, SumOf(a, {A::L13, A::L13_K1, A::L14, A::L15}));
  const Amount limit = a.Put(A::L16_LIMIT, ShareOfIncome(income, kGiftsLimit, round));
  const Amount allowed = a.Put(A::L16, std::max<Amount>(std::min(total, limit), 0));
  a.Put(A::L16_CARRYOVER, std::max<Amount>(total - allowed, 0));
  return allowed;
}

Amount ComputeJobExpenses(core::System& sys, FormLines& a, Amount income, char round) {
  const bool employeeForms = HasCopy(sys, kForm2106Summary.formType);
  a.Put(A::L19_F2106_FLAG, CheckBox(employeeForms));
  a.Put(A::L19_F2106, employeeForms ? SumPublished(sys, kForm2106Summary, f2106_summary::kDeduction) : 0);
  const Amount job = a.Put(A::L19, SumOf(a, {A::L19_EXPENSES, A::L19_F2106}));
  a.Put(A::L20_K1, Total(sys, totals::kK1Portfolio));
  // The casualty losses of income-producing property; without Form 4684 the line stands as entered.
  if (HasCopy(sys, forms::type::F4684)) a.Put(A::L20_CASUALTY, IncomeProducingCasualtyLoss(sys));
  const Amount other = a.Put(A::L20, SumOf(a, {A::L20_EXPENSES, A::L20_K1, A::L20_CASUALTY}));
  const Amount both = a.Put(A::L21, job + other);
  const Amount agi = a.Put(A::L22, income);
  const Amount floor = a.Put(A::L23, ShareOfIncome(agi, kMiscellaneousFloor, round));
  return a.Put(A::L24, std::max<Amount>(both - floor, 0));
}

// Line 26: the sum of the deduction lines, or, above the income threshold (and whenever the
// return holds the worksheet), the worksheet's total.
Amount ComputeTotal(core::System& sys, FormLines& a, Amount income, char status) {
  const Amount total = SumOf(a, {A::L4, A::L8, A::L12, A::L16, A::L17, A::L18, A::L24, A::L25});
  const bool limited = income > ItemizedLimitThreshold(status);
  a.Put(A::L26_NO, CheckBox(!limited));
  a.Put(A::L26_YES, CheckBox(limited));
  if (HasCopy(sys, forms::type::ITEMWK)) {
    ComputeEachCopy(sys, forms::type::ITEMWK);
  } else if (limited) {
    const int index = AddFormCopy(sys, forms::type::ITEMWK);
    if (index > 0) ComputeCopyAt(sys, index);
  }
  if (!HasCopy(sys, forms::type::ITEMWK)) a.Put(A::L26, total);
  return a.Value(A::L26);
}

}  // namespace

void CalcScheduleA(core::System& sys, int) {
  MainLines main(sys);
  FormLines a(sys, scha::kFormType);
  const char round = sys.options.RoundToDollars;
  const char status = main.Char(M::FILING_STATUS);
  const Amount income = main.Value(M::L32);

  a.PutText(A::NAME, ReturnName(main));
  a.PutText(A::SSN, OwnerSsn(main, kTaxpayerOwner));
  for (const A line : kListLines) {
    if (const auto listed = ScheduleAListTotal(sys, line)) a.Supply(line, *listed);
  }
  // The forms attached to a line give it their deductions.
  for (const auto& [line, form, slot] :
       {std::tuple{A::L11, forms::type::F4952, int{f4952_summary::kDeduction}},
        std::tuple{A::L17_FORM4684, forms::type::F4684, int{f4684_summary::kScheduleA}},
        std::tuple{A::L18, forms::type::F3903, int{f3903_summary::kDeduction}}}) {
    if (HasCopy(sys, form)) a.Supply(line, SumPublished(sys, form, slot));
  }

  ComputeMedical(sys, a, income, round);
  a.Put(A::L8, SumOf(a, {A::L5, A::L6, A::L7}));
  a.Put(A::L12, SumOf(a, {A::L9A, A::L9B, A::L10, A::L11}));
  ComputeGifts(sys, a, income, round);
  a.Put(A::L17, SumOf(a, {A::L17_FORM4684, A::L17_K1}));
  ComputeJobExpenses(sys, a, income, round);
  a.Put(A::L25, SumOf(a, {A::L25_EXPENSES, A::L25_K1, A::L25_GAMBLING}));
  main.Supply(M::L34_ITEMIZED, ComputeTotal(sys, a, income, status));
}

}  // namespace kelvra::calc
