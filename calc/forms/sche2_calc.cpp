#include "calc/forms/sche2_calc.h"

#include <array>
#include <utility>
#include <string>
#include <vector>

#include "calc/attached_copies.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/k1_activities.h"
#include "calc/forms/k1_calc.h"
#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/form_types.h"
#include "forms/sche2_fields.h"
#include "forms/sche2l_fields.h"

namespace kelvra::calc {

namespace e2 = forms::sche2;
namespace l = forms::sche2l;
namespace f1040 = forms::f1040;

namespace {

constexpr int kPartnershipRows = e2::rows::PS_NAME;
constexpr int kEstateRows = e2::rows::ET_NAME;
constexpr int kRemicRows = e2::rows::RM_NAME;
constexpr const char* kSeeStatement = "See Statement";

// The rows of the supporting list: enough for every record a return may hold past the
// page's rows (20 records less the two rows of estates and trusts).
constexpr int kListRows = 18;
constexpr std::array<l::Field, kListRows> kListNames = {l::DESC_1, l::DESC_2, l::DESC_3, l::DESC_4, l::DESC_5, l::DESC_6, l::DESC_7, l::DESC_8, l::DESC_9, l::DESC_10, l::DESC_11, l::DESC_12, l::DESC_13, l::DESC_14, l::DESC_15, l::DESC_16, l::DESC_17, l::DESC_18};
constexpr std::array<l::Field, kListRows> kListParts = {l::PART_1, l::PART_2, l::PART_3, l::PART_4, l::PART_5, l::PART_6, l::PART_7, l::PART_8, l::PART_9, l::PART_10, l::PART_11, l::PART_12, l::PART_13, l::PART_14, l::PART_15, l::PART_16, l::PART_17, l::PART_18};
constexpr std::array<l::Field, kListRows> kListAmounts = {l::AMOUNT_1, l::AMOUNT_2, l::AMOUNT_3, l::AMOUNT_4, l::AMOUNT_5, l::AMOUNT_6, l::AMOUNT_7, l::AMOUNT_8, l::AMOUNT_9, l::AMOUNT_10, l::AMOUNT_11, l::AMOUNT_12, l::AMOUNT_13, l::AMOUNT_14, l::AMOUNT_15, l::AMOUNT_16, l::AMOUNT_17, l::AMOUNT_18};

// The column sums of the records of one part, rows and records past the rows alike.
struct PartTotals {
  Amount passiveLoss = 0;
  Amount passiveIncome = 0;
  Amount nonpassiveLoss = 0;
  Amount section179 = 0;
  Amount nonpassiveIncome = 0;

  void Add(const K1Activity& a) {
    passiveLoss += a.passiveLossAllowed;
    passiveIncome += a.passiveIncome;
    nonpassiveLoss += a.nonpassiveLoss;
    section179 += a.section179;
    nonpassiveIncome += a.nonpassiveIncome;
  }
};

// Row `row` (from 0) of the column whose first two rows are the fields given: every row of a
// part draws the same fields in the same order.
std::uint8_t RowOf(e2::Field first, e2::Field second, int row) {
  return static_cast<std::uint8_t>(first + row * (second - first));
}

// The rows of a part take its records in order; a row without a record is emptied, so a
// record taken out leaves nothing behind (a line the preparer overrode stands). The names
// are supplied: the first row of each part is the line the records and worksheets hang from.
PartTotals FillPartnershipRows(FormLines& lines, const std::vector<K1Activity>& records) {
  PartTotals totals;
  int row = 0;
  for (const K1Activity& a : records) {
    totals.Add(a);
    if (row >= kPartnershipRows) continue;
    lines.SupplyText(RowOf(e2::PS_NAME_1, e2::PS_NAME_2, row), a.name);
    lines.PutText(RowOf(e2::PS_EIN_1, e2::PS_EIN_2, row), a.ein);
    lines.Put(RowOf(e2::PS_KIND_1, e2::PS_KIND_2, row), a.PartLetter());
    lines.Put(RowOf(e2::PS_PASSIVE_LOSS_1, e2::PS_PASSIVE_LOSS_2, row), a.passiveLossAllowed);
    lines.Put(RowOf(e2::PS_PASSIVE_INCOME_1, e2::PS_PASSIVE_INCOME_2, row), a.passiveIncome);
    lines.Put(RowOf(e2::PS_NONPASSIVE_LOSS_1, e2::PS_NONPASSIVE_LOSS_2, row), a.nonpassiveLoss);
    lines.Put(RowOf(e2::PS_SECTION179_1, e2::PS_SECTION179_2, row), a.section179);
    lines.Put(RowOf(e2::PS_NONPASSIVE_INCOME_1, e2::PS_NONPASSIVE_INCOME_2, row), a.nonpassiveIncome);
    ++row;
  }
  for (; row < kPartnershipRows; ++row) {
    lines.SupplyText(RowOf(e2::PS_NAME_1, e2::PS_NAME_2, row), "");
    lines.PutText(RowOf(e2::PS_EIN_1, e2::PS_EIN_2, row), "");
    lines.Put(RowOf(e2::PS_KIND_1, e2::PS_KIND_2, row), 0);
    for (const auto& [first, second] : {std::pair{e2::PS_PASSIVE_LOSS_1, e2::PS_PASSIVE_LOSS_2},
                                        std::pair{e2::PS_PASSIVE_INCOME_1, e2::PS_PASSIVE_INCOME_2},
                                        std::pair{e2::PS_NONPASSIVE_LOSS_1, e2::PS_NONPASSIVE_LOSS_2},
                                        std::pair{e2::PS_SECTION179_1, e2::PS_SECTION179_2},
                                        std::pair{e2::PS_NONPASSIVE_INCOME_1, e2::PS_NONPASSIVE_INCOME_2}}) {
      lines.Put(RowOf(first, second, row), 0);
    }
  }
  return totals;
}

// An estate's or trust's row has no section 179 column: a nonpassive record's deduction joins
// its deduction or loss in column (e).
PartTotals FillEstateRows(FormLines& lines, const std::vector<K1Activity>& records) {
  PartTotals totals;
  int row = 0;
  for (const K1Activity& a : records) {
    totals.Add(a);
    if (row >= kEstateRows) continue;
    lines.SupplyText(RowOf(e2::ET_NAME_1, e2::ET_NAME_2, row), a.name);
    lines.PutText(RowOf(e2::ET_EIN_1, e2::ET_EIN_2, row), a.ein);
    lines.Put(RowOf(e2::ET_PASSIVE_LOSS_1, e2::ET_PASSIVE_LOSS_2, row), a.passiveLossAllowed);
    lines.Put(RowOf(e2::ET_PASSIVE_INCOME_1, e2::ET_PASSIVE_INCOME_2, row), a.passiveIncome);
    lines.Put(RowOf(e2::ET_NONPASSIVE_LOSS_1, e2::ET_NONPASSIVE_LOSS_2, row), a.nonpassiveLoss + a.section179);
    lines.Put(RowOf(e2::ET_OTHER_INCOME_1, e2::ET_OTHER_INCOME_2, row), a.nonpassiveIncome);
    ++row;
  }
  for (; row < kEstateRows; ++row) {
    lines.SupplyText(RowOf(e2::ET_NAME_1, e2::ET_NAME_2, row), "");
    lines.PutText(RowOf(e2::ET_EIN_1, e2::ET_EIN_2, row), "");
    for (const auto& [first, second] : {std::pair{e2::ET_PASSIVE_LOSS_1, e2::ET_PASSIVE_LOSS_2},
                                        std::pair{e2::ET_PASSIVE_INCOME_1, e2::ET_PASSIVE_INCOME_2},
                                        std::pair{e2::ET_NONPASSIVE_LOSS_1, e2::ET_NONPASSIVE_LOSS_2},
                                        std::pair{e2::ET_OTHER_INCOME_1, e2::ET_OTHER_INCOME_2}}) {
      lines.Put(RowOf(first, second, row), 0);
    }
  }
  return totals;
}

// A record past its part's rows: its line on the supporting list.
struct ListedRecord {
  std::string name;
  char part;
  Amount result;
};

void ListRecordsPastRows(std::vector<ListedRecord>& listed, const std::vector<K1Activity>& records, int rows) {
  for (std::size_t i = static_cast<std::size_t>(rows); i < records.size(); ++i) {
    const K1Activity& a = records[i];
    listed.push_back({a.name, a.PartLetter(), a.Result()});
  }
}

// The records past the rows go to the supporting list, added when the return needs one; the
// line it hangs from then reads See Statement. A list no longer needed is emptied.
void FillSupportingList(core::System& sys, const std::vector<ListedRecord>& listed) {
  if (!listed.empty() && !HasCopy(sys, l::kFormType) && AddFormCopy(sys, l::kFormType) <= 0) return;
  if (!HasCopy(sys, l::kFormType)) return;
  FormLines lines(sys, l::kFormType);
  Amount total = 0;
  for (std::size_t row = 0; row < kListRows; ++row) {
    const bool used = row < listed.size();
    lines.PutText(kListNames[row], used ? listed[row].name : "");
    lines.Put(kListParts[row], used ? listed[row].part : 0);
    lines.Put(kListAmounts[row], used ? listed[row].result : 0);
    if (used) total += listed[row].result;
  }
  lines.Put(l::TOTAL, total);
}

}  // namespace

void CalcSchedulePage2(core::System& sys, int) {
  std::vector<K1Activity> partnerships;
  std::vector<K1Activity> estates;
  for (const K1Activity& a : K1Activities(sys)) {
    if (!a.Reported()) continue;  // a record of portfolio items only has no row here
    (a.kind == kK1EstateOrTrust ? estates : partnerships).push_back(a);
  }

  FormLines lines(sys, e2::kFormType);
  const PartTotals p = FillPartnershipRows(lines, partnerships);
  const Amount l29 = lines.Put(e2::L29, lines.Put(e2::L28A_H, p.passiveIncome) + lines.Put(e2::L28A_K, p.nonpassiveIncome));
  const Amount l30 = lines.Put(e2::L30, lines.Put(e2::L28B_G, p.passiveLoss) + lines.Put(e2::L28B_I, p.nonpassiveLoss) +
                                            lines.Put(e2::L28B_J, p.section179));
    const Amount l31 = lines.Put(e2::L31, l29 + l30);
  lines.PutText(e2::PS_MORE, partnerships.size() > static_cast<std::size_t>(kPartnershipRows) ? kSeeStatement : "");

  const PartTotals t = FillEstateRows(lines, estates);
  const Amount l34 = lines.Put(e2::L34, lines.Put(e2::L33A_D, t.passiveIncome) + lines.Put(e2::L33A_F, t.nonpassiveIncome));
  const Amount l35 =
      lines.Put(e2::L35, lines.Put(e2::L33B_C, t.passiveLoss) + lines.Put(e2::L33B_E, t.nonpassiveLoss + t.section179));
  const Amount l36 = lines.Put(e2::L36, l34 + l35);

  // REMICs: only the taxable income or net loss and the income count; the excess inclusion
  // is shown for the tax computation's floor.
  Amount remics = 0;
  for (int row = 0; row < kRemicRows; ++row) {
    remics += lines.RowValue(e2::RM_TAXABLE_INCOME_1, row) + lines.RowValue(e2::RM_INCOME_1, row);
  }
  const Amount l38 = lines.Put(e2::L38, remics);

  const Amount page2 = l31 + l36 + l38 + lines.Value(e2::L39);
  const Amount page1 = SumPublished(sys, kScheduleESummary, sche_summary::kResult);
  lines.Put(e2::L40, page1 + page2);
  MainLines(sys).Supply(f1040::L18_SCHE2, page2);

  std::vector<ListedRecord> listed;
  ListRecordsPastRows(listed, partnerships, kPartnershipRows);
  ListRecordsPastRows(listed, estates, kEstateRows);
  lines.SupplyText(e2::SEE_LIST, listed.empty() ? "" : kSeeStatement);
  FillSupportingList(sys, listed);
}

}  // namespace kelvra::calc
