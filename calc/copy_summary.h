// The figures that forms with many copies publish for all their copies at once, and the
// totals of the main computation that schedules read, all kept in the return-wide block so
// that they are saved with the return. The tables and their named slots are declared in
// data/return_block.block and generated at their fixed offsets (forms/return_block.h); here
// are the operations on them. Flags and owner codes are published as numbers too ('1' and '2'
// as their character codes).
#pragma once

#include <cstddef>
#include <cstdint>

#include "calc/amount.h"
#include "core/system.h"
#include "forms/return_block.h"
#include "platform/little_endian.h"
#include "ui/amount_text.h"

namespace kelvra::calc {

// The owner code of a per-person form as a person: 0 the taxpayer, 1 the spouse ('2').
constexpr int PersonOf(Amount owner) { return owner == '2' ? 1 : 0; }

// The qualifying children of the earned income credit (calc/qualifying_children.h keeps
// them in the block's record of their own), each this many bytes.
inline constexpr std::uint16_t kQualifyingChildBytes = 64;
static_assert(2 * kQualifyingChildBytes == kQualifyingChildrenBytes);
static_assert(forms::return_block::kBytes == core::kReturnWideBlockBytes, "the block is the size return files hold");
static_assert(kSummariesEnd <= forms::return_block::kDocumentControlNumberOffset, "the summaries overrun the block");

// The byte position of a slot of copy `copy` (1-based) in the return-wide block, or -1
// outside the table or the block.
inline std::ptrdiff_t SummaryPosition(const core::System& sys, const SummaryTable& table, int copy, int slot) {
  if (copy < 1 || copy > table.copies || slot < 0 || slot >= table.slots) return -1;
  const std::size_t at = table.offset + (static_cast<std::size_t>(copy - 1) * table.slots + slot) * 4;
  if (at + 4 > sys.store.returnWide.size()) return -1;
  return static_cast<std::ptrdiff_t>(at);
}

// The value of a slot of copy `copy` (1-based; the return totals are copy 1); 0 outside the
// table. The block holds each value as four bytes, low byte first.
inline Amount SummaryValue(const core::System& sys, const SummaryTable& table, int copy, int slot) {
  const std::ptrdiff_t at = SummaryPosition(sys, table, copy, slot);
  if (at < 0) return 0;
  const std::uint32_t raw = platform::LoadLe32(sys.store.returnWide, static_cast<std::size_t>(at));
  if (sys.figureWatch.Watching()) sys.figureWatch.SharedRead(static_cast<std::size_t>(at), raw);
  return static_cast<std::int32_t>(raw);
}
// A figure beyond 32 bits is kept as the too-large mark of its side, never wrapped.
inline void Publish(core::System& sys, const SummaryTable& table, int copy, int slot, Amount value) {
  const std::ptrdiff_t at = SummaryPosition(sys, table, copy, slot);
  if (at < 0) return;
  platform::StoreLe32(sys.store.returnWide, static_cast<std::size_t>(at), static_cast<std::uint32_t>(ui::StoredAmount(value)));
  if (sys.figureWatch.Watching()) sys.figureWatch.SharedWritten(static_cast<std::size_t>(at));
}
// Adds to a slot (a sum beyond the stored range keeps the too-large mark of its side).
void AddTo(core::System& sys, const SummaryTable& table, int copy, int slot, Amount value);
// How many copies of the table's form type have a place to publish in: the copies the return
// holds, at most the table's copies.
int PublishedCopies(const core::System& sys, const SummaryTable& table);
// The sum of one slot over those copies.
Amount SumPublished(const core::System& sys, const SummaryTable& table, int slot);
// Zeroes one copy's values, or all of a table's.
void ClearSummary(core::System& sys, const SummaryTable& table, int copy);
void ClearSummaryTable(core::System& sys, const SummaryTable& table);

// The return totals.
inline Amount Total(const core::System& sys, int slot) { return SummaryValue(sys, kReturnTotals, 1, slot); }
inline void SetTotal(core::System& sys, int slot, Amount value) { Publish(sys, kReturnTotals, 1, slot, value); }
inline void AddToTotal(core::System& sys, int slot, Amount value) { AddTo(sys, kReturnTotals, 1, slot, value); }

// The table a form type publishes into, or null.
const SummaryTable* SummaryTableOf(std::uint8_t formType);
// The slot of a table that holds its copies' owner code, or -1 when it has none.
int OwnerSlotOf(const SummaryTable& table);

// Wires the store's hooks: a deleted copy's values are cleared, and when copies after it
// move down one number their values move with them.
void KeepSummariesWithCopies(core::System& sys);

}  // namespace kelvra::calc
