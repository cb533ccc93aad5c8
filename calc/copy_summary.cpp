#include "calc/copy_summary.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "calc/copy_runs.h"
#include "platform/little_endian.h"
#include "ui/amount_text.h"

namespace kelvra::calc {

namespace {

// The byte position of a slot, or -1 outside the table or the block.
std::ptrdiff_t Position(const core::System& sys, const SummaryTable& table, int copy, int slot) {
  if (copy < 1 || copy > table.copies || slot < 0 || slot >= table.slots) return -1;
  const std::size_t at = table.offset + (static_cast<std::size_t>(copy - 1) * table.slots + slot) * 4;
  if (at + 4 > sys.store.returnWide.size()) return -1;
  return static_cast<std::ptrdiff_t>(at);
}

// The block holds each value as four bytes, low byte first.
Amount Load(const std::vector<std::uint8_t>& block, std::size_t at) {
  return static_cast<std::int32_t>(platform::LoadLe32(block, at));
}

// A figure beyond 32 bits is kept as the too-large mark of its side, never wrapped.
void Store(std::vector<std::uint8_t>& block, std::size_t at, Amount value) {
  platform::StoreLe32(block, at, static_cast<std::uint32_t>(ui::StoredAmount(value)));
}

}  // namespace

Amount SummaryValue(const core::System& sys, const SummaryTable& table, int copy, int slot) {
  const std::ptrdiff_t at = Position(sys, table, copy, slot);
  return at < 0 ? 0 : Load(sys.store.returnWide, static_cast<std::size_t>(at));
}

void Publish(core::System& sys, const SummaryTable& table, int copy, int slot, Amount value) {
  const std::ptrdiff_t at = Position(sys, table, copy, slot);
  if (at >= 0) Store(sys.store.returnWide, static_cast<std::size_t>(at), value);
}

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

const SummaryTable* SummaryTableOf(std::uint8_t formType) {
  if (formType == 0) return nullptr;  // the return totals belong to no form
  for (const PublishedTable& published : kSummaryTables) {
    if (published.table->formType == formType) return published.table;
  }
  return nullptr;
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
