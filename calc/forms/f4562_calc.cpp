#include "calc/forms/f4562_calc.h"

#include <cstdint>
#include <vector>

#include "calc/copy_summary.h"
#include "calc/depreciation/form4562_assembly.h"
#include "calc/form_lines.h"
#include "calc/forms/asset_calc.h"
#include "calc/owner_details.h"
#include "core/copy_selection.h"
#include "core/form_access.h"
#include "forms/asset_fields.h"
#include "forms/f4562_fields.h"
#include "forms/form_types.h"

namespace kelvra::calc {

namespace {

namespace f = forms::f4562;

// Field numbers of row r (from 0) of a row table: the rows are drawn one after another, each
// row's fields in the same order, so a column's next row is a fixed number of fields on.
constexpr int kMacrsStride = f::MACRS_DATE_2 - f::MACRS_DATE_1;
constexpr int kListedStride = f::LISTED_DESCRIPTION_2 - f::LISTED_DESCRIPTION_1;
constexpr int kS179Stride = f::S179_DESCRIPTION_2 - f::S179_DESCRIPTION_1;
static_assert(f::MACRS_DEPRECIATION_13 - f::MACRS_DEPRECIATION_1 == 12 * kMacrsStride);
static_assert(f::LISTED_DEPRECIATION_6 - f::LISTED_DEPRECIATION_1 == 5 * kListedStride);
static_assert(f::S179_ELECTED_2 - f::S179_ELECTED_1 == kS179Stride);

std::uint8_t At(int first, int stride, int row) { return static_cast<std::uint8_t>(first + stride * row); }

// The assets attached to this copy, in the order of their copy numbers.
std::vector<AssetRecord> AttachedAssets(core::System& sys, int copy) {
  std::vector<AssetRecord> assets;
  ForEachAssetCopy(sys, [&](FormLines& lines, const core::FormCopy& c) {
    if (c.ParentType == f::kFormType && c.ParentOrdinal == copy) assets.push_back(ReadAssetRecord(lines));
  });
  return assets;
}

// T for the taxpayer's activity, S for the spouse's (a Schedule C, Schedule F or Form 2106
// whose owner is the spouse), J for an activity of both (a form that belongs to no one person).
char ActivityCode(core::System& sys, int copy) {
  const int index = core::FindCopy(sys, f::kFormType, copy);
  if (index <= 0) return 'T';
  const core::FormCopy& c = sys.store.copies[static_cast<std::size_t>(index)];
  const SummaryTable* parent = SummaryTableOf(c.ParentType);
  const int ownerSlot = parent != nullptr ? OwnerSlotOf(*parent) : -1;
  if (ownerSlot < 0) return 'J';
  return SummaryValue(sys, *parent, c.ParentOrdinal, ownerSlot) == kSpouseOwner ? 'S' : 'T';
}

void PutSection179Rows(FormLines& lines, const Form4562Lines& form) {
  for (int r = 0; r < 2; ++r) {
    const Form4562Row& row = form.rows[static_cast<std::size_t>(f4562_rows::kSection179 + r)];
    lines.PutText(At(f::S179_DESCRIPTION_1, kS179Stride, r), row.description);
    lines.Put(At(f::S179_COST_1, kS179Stride, r), row.cost);
    lines.Put(At(f::S179_ELECTED_1, kS179Stride, r), row.section179);
  }
}

void PutMacrsRows(FormLines& lines, const Form4562Lines& form) {
  for (int r = 0; r < 13; ++r) {
    const Form4562Row& row = form.rows[static_cast<std::size_t>(f4562_rows::kGeneral + r)];
    // Column (b) is asked for real property only; the other rows show the month and year too.
    lines.PutText(At(f::MACRS_DATE_1, kMacrsStride, r), row.description == "See Stmt" ? row.description : row.inService);
    lines.Put(At(f::MACRS_BASIS_1, kMacrsStride, r), row.basis);
    lines.PutText(At(f::MACRS_PERIOD_1, kMacrsStride, r), row.recoveryPeriod);
    lines.PutText(At(f::MACRS_CONVENTION_1, kMacrsStride, r), row.convention);
    lines.PutText(At(f::MACRS_METHOD_1, kMacrsStride, r), row.method);
    lines.Put(At(f::MACRS_DEPRECIATION_1, kMacrsStride, r), row.depreciation);
  }
}

void PutListedRows(FormLines& lines, const Form4562Lines& form) {
  for (int r = 0; r < 6; ++r) {
    const Form4562Row& row = form.rows[static_cast<std::size_t>(f4562_rows::kListedOver50 + r)];
    lines.PutText(At(f::LISTED_DESCRIPTION_1, kListedStride, r), row.description);
    lines.PutText(At(f::LISTED_DATE_1, kListedStride, r), row.inService);
    lines.Put(At(f::LISTED_USE_1, kListedStride, r), row.businessUse);
    lines.Put(At(f::LISTED_COST_1, kListedStride, r), row.cost);
    lines.Put(At(f::LISTED_BASIS_1, kListedStride, r), row.basis);
    lines.Put(At(f::LISTED_S179_1, kListedStride, r), row.section179);
    lines.PutText(At(f::LISTED_PERIOD_1, kListedStride, r), row.recoveryPeriod);
    lines.PutText(At(f::LISTED_METHOD_1, kListedStride, r), row.method);
    lines.PutText(At(f::LISTED_CONVENTION_1, kListedStride, r), row.convention);
    lines.Put(At(f::LISTED_DEPRECIATION_1, kListedStride, r), row.depreciation);
  }
}

}  // namespace

void CalcForm4562(core::System& sys, int copy) {
  std::vector<AssetRecord> assets = AttachedAssets(sys, copy);
  FormLines lines(sys, f::kFormType);
  const char activity = ActivityCode(sys, copy);
  lines.Put(f::ACTIVITY_CODE, activity);

  Form4562Entries entries;
  // A line the preparer has overridden gives its own figure.
  if ((lines.State(f::L1) & 0x80) != 0) entries.maximumOverride = lines.Value(f::L1);
  if ((lines.State(f::L5) & 0x80) != 0) entries.dollarLimitOverride = lines.Value(f::L5);
  entries.carryoverFrom1992 = lines.Value(f::L10);
  if (lines.Value(f::L11) != 0) entries.businessIncomeLimit = lines.Value(f::L11);
  const Form4562Lines form = AssembleForm4562(entries, assets, sys.options.RoundToDollars);

  lines.Supply(f::ASSET_COUNT, static_cast<Amount>(assets.size()));
  lines.Put(f::L1, form.maximum);
  lines.Put(f::L2, form.section179Cost);
  lines.Put(f::L3, form.threshold);
  lines.Put(f::L4, form.reduction);
  lines.Put(f::L5, form.dollarLimit);
  PutSection179Rows(lines, form);
  lines.Put(f::L7, form.listedElected);
  lines.Put(f::L8, form.totalElected);
  lines.Put(f::L9, form.tentative);
  const Amount deduction = lines.Put(f::L12, form.section179);
  lines.Put(f::L13, form.carryoverTo1994);
  PutMacrsRows(lines, form);
  lines.Put(f::L16, form.earlierMacrs);
  lines.Put(f::L18, form.acrsAndOther);
  lines.Put(f::L19, form.listed);
  PutListedRows(lines, form);
  lines.Put(f::L24, form.listed);
  lines.Put(f::L25, form.listedSection179);
  const Amount total = lines.Put(f::L20, form.total + lines.Value(f::L17));
  lines.Put(f::MINIMUM_TAX, form.minimumTaxAdjustment);

  Publish(sys, kForm4562Summary, copy, f4562_summary::kDepreciation, total);
  Publish(sys, kForm4562Summary, copy, f4562_summary::kSection179, deduction);
  Publish(sys, kForm4562Summary, copy, f4562_summary::kMinimumTaxAdjustment, form.minimumTaxAdjustment);
  Publish(sys, kForm4562Summary, copy, f4562_summary::kPre1987Adjustment, form.minimumTaxPreference);
}

}  // namespace kelvra::calc
