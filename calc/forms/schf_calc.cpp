#include "calc/forms/schf_calc.h"

#include <algorithm>
#include <string>

#include "calc/checked_box.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/attached_depreciation.h"
#include "calc/forms/passive_activities.h"
#include "calc/main_lines.h"
#include "calc/owner_details.h"
#include "forms/form_types.h"
#include "forms/schf_fields.h"

namespace kelvra::calc {

namespace schf = forms::schf;

namespace {

// Part I, the cash method: the right column of lines 3 through 10.
Amount CashGrossIncome(FormLines& lines) {
  lines.Put(schf::L3, lines.Value(schf::L1) - lines.Value(schf::L2));
  return SumOf(lines, {schf::L3, schf::L4, schf::L5B, schf::L6B, schf::L7A, schf::L7C, schf::L8B, schf::L8D, schf::L9,
                       schf::L10});
}

// Part III, the accrual method: line 51.
Amount AccrualIncome(FormLines& lines) {
  const Amount income = lines.Put(schf::L45, SumOf(lines, {schf::L38, schf::L39B, schf::L40B, schf::L41A, schf::L41C,
                                                           schf::L42, schf::L43, schf::L44}));
  const Amount available = lines.Put(schf::L48, lines.Value(schf::L46) + lines.Value(schf::L47));
  const AccrualGrossIncome r = ComputeAccrualGrossIncome(income, available, lines.Value(schf::L49));
  lines.Put(schf::L50, r.costOfSales);
  return lines.Put(schf::L51, r.grossIncome);
}

// A farm whose owner did not materially participate is an activity of Form 8582's second
// group (a farm is never rental real estate). Its result and its loss not allowed in 1992 are
// recorded for the form; once the return has the form, line 36 is its profit or the part of
// its loss (and of the 1992 loss) the form allows.
Amount PassiveFarmResult(core::System& sys, FormLines& lines, int copy, Amount result) {
  PassiveActivity activity;
  activity.group = kOtherPassive;
  activity.income = std::max<Amount>(result, 0);
  activity.loss = std::max<Amount>(-result, 0);
  activity.prior = std::max<Amount>(lines.Value(schf::PRIOR_UNALLOWED), 0);
  if (result == 0 && activity.prior == 0) return result;
  const Amount source = PassiveSource(schf::kFormType, copy, 0);
  // The farm is named by its principal product, else by its copy.
  std::string name = lines.Text(schf::PRINCIPAL_PRODUCT);
  name.erase(name.find_last_not_of(' ') + 1);
  if (name.empty()) name = "Sch F " + std::to_string(copy);
  RecordPassiveActivity(sys, source, name, activity);
  if (!HasCopy(sys, forms::type::F8582)) return result;
  const auto record = FindPassiveActivity(sys, source);
  return record ? activity.income - record->activity.allowed : result;
}


}  // namespace

AccrualGrossIncome ComputeAccrualGrossIncome(Amount income, Amount inventoryAndPurchases, Amount closingInventory) {
  if (closingInventory > inventoryAndPurchases) {
    const Amount increase = closingInventory - inventoryAndPurchases;
    return {increase, income + increase};
  }
  const Amount cost = inventoryAndPurchases - closingInventory;
  return {cost, income - cost};
}

void CalcScheduleF(core::System& sys, int copy) {
  FormLines lines(sys, schf::kFormType);
  MainLines main(sys);

  const Amount owner = SettleOwner(lines, schf::OWNER);
  lines.PutText(schf::PROPRIETOR_NAME, OwnerName(main, owner));
  lines.PutText(schf::SSN, OwnerSsn(main, owner));

  // Both parts are figured so that each shows its own totals; the method chooses line 11.
  const Amount cash = CashGrossIncome(lines);
  const Amount accrual = AccrualIncome(lines);
  // A farm whose method is not given keeps its books by the cash method.
  Amount method = lines.Value(schf::ACCOUNTING_METHOD);
  if (method != '1' && method != '2') method = lines.Put(schf::ACCOUNTING_METHOD, '1');
  const bool accrualMethod = method == '2';
  const Amount grossIncome = lines.Put(schf::L11, accrualMethod ? accrual : cash);

  // Part II. Line 16 is the depreciation of the Forms 4562 attached to it; without one it
  // counts as entered.
  if (lines.State(schf::L16) != 0) lines.Supply(schf::L16, AttachedForm4562Depreciation(sys, schf::kFormType, copy));
  const Amount expenses = lines.Put(
      schf::L35, SumOf(lines, {schf::L12, schf::L13, schf::L14, schf::L15, schf::L16, schf::L17, schf::L18,
                               schf::L19, schf::L20, schf::L21, schf::L22, schf::L23A, schf::L23B, schf::L24,
                               schf::L25, schf::L26A, schf::L26B, schf::L27, schf::L28, schf::L29, schf::L30,
                               schf::L31, schf::L32, schf::L33, schf::L34}));
  const Amount earnings = grossIncome - expenses;
  const bool passive = IsNo(lines.Value(schf::MATERIAL_PARTICIPATION));
  const Amount profit =
      lines.Put(schf::L36, passive ? PassiveFarmResult(sys, lines, copy, earnings) : earnings);

  Publish(sys, kScheduleFSummary, copy, schf_summary::kOwner, owner);
  Publish(sys, kScheduleFSummary, copy, schf_summary::kNetProfit, profit);
  Publish(sys, kScheduleFSummary, copy, schf_summary::kPassive, passive ? 1 : 0);
  Publish(sys, kScheduleFSummary, copy, schf_summary::kGrossIncome, grossIncome);
  Publish(sys, kScheduleFSummary, copy, schf_summary::kEarnings, earnings);
}

Amount NonpassiveFarmResult(const core::System& sys) {
  Amount sum = 0;
  for (int n = 1; n <= PublishedCopies(sys, kScheduleFSummary); ++n) {
    if (SummaryValue(sys, kScheduleFSummary, n, schf_summary::kPassive) == 0) {
      sum += SummaryValue(sys, kScheduleFSummary, n, schf_summary::kNetProfit);
    }
  }
  return sum;
}

}  // namespace kelvra::calc
