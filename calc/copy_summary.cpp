#include "calc/copy_summary.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "calc/copy_runs.h"
#include "platform/little_endian.h"
#include "ui/amount_text.h"

namespace kelvra::calc {

void AddTo(core::System& sys, const SummaryTable& table, int copy, int slot, Amount value) {
  // Exact in 64 bits; storing keeps what does not fit as the too-large mark.
  Publish(sys, table, copy, slot, SummaryValue(sys, table, copy, slot) + value);
}

void ClearSummary(core::System& sys, const SummaryTable& table, int copy) {
  for (int slot = 0; slot < table.slots; ++slot) Publish(sys, table, copy, slot, 0);
}

void ClearSummaryTable(core::System& sys, const SummaryTable& table) {
  for (int copy = 1; copy <= table.copies; ++copy) ClearSummary(sys, table, copy);
}

namespace {

// The table of each form type, looked up once for all: the first that names the type.
constexpr std::array<const SummaryTable*, core::kFormTypeCount> kTableOfType = [] {
  std::array<const SummaryTable*, core::kFormTypeCount> tables{};
  for (const PublishedTable& published : kSummaryTables) {
    const std::uint8_t t = published.table->formType;
    // The return totals belong to no form.
    if (t != 0 && t < tables.size() && tables[t] == nullptr) tables[t] = published.table;
  }
  return tables;
}();

}  // namespace

const SummaryTable* SummaryTableOf(std::uint8_t formType) {
  return formType < kTableOfType.size() ? kTableOfType[formType] : nullptr;
}

int OwnerSlotOf(const SummaryTable& table) {
  for (const PublishedTable& published : kSummaryTables) {
    if (published.table == &table) return published.ownerSlot;
  }
  return -1;
}

void KeepSummariesWithCopies(core::System& sys) {
  sys.store.publishedTotals.clear = [&sys](std::uint8_t t, std::uint8_t ordinal) {
    if (const SummaryTable* table = SummaryTableOf(t)) ClearSummary(sys, *table, ordinal);
  };
  // The store calls this for each later copy in turn: copy `ordinal` becomes copy
  // `ordinal` - 1, and its old place empties until the next one moves into it.
  sys.store.publishedTotals.moveDown = [&sys](std::uint8_t t, std::uint8_t ordinal) {
    const SummaryTable* table = SummaryTableOf(t);
    if (table == nullptr || ordinal < 2) return;
    for (int slot = 0; slot < table->slots; ++slot) {
      Publish(sys, *table, ordinal - 1, slot, SummaryValue(sys, *table, ordinal, slot));
    }
    ClearSummary(sys, *table, ordinal);
  };
}

int PublishedCopies(const core::System& sys, const SummaryTable& table) {
  return std::min(CopyCountOf(sys, table.formType), static_cast<int>(table.copies));
}

Amount SumPublished(const core::System& sys, const SummaryTable& table, int slot) {
  Amount sum = 0;
  for (int n = 1; n <= PublishedCopies(sys, table); ++n) sum += SummaryValue(sys, table, n, slot);
  return sum;
}

}  // namespace kelvra::calc
