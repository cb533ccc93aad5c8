// The passive activities of the return, kept in the return-wide block for Form 8582 and its
// worksheets: the forms that hold an activity record it while they are computed, Form 8582
// limits the losses and writes back what it allows of each, and the forms then take the
// allowed loss. Each activity is known by its source (form type, copy and column), so a form
// computed again finds its own record instead of adding another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/passive/passive_losses.h"
#include "core/system.h"

namespace kelvra::calc {

// At most this many activities; later ones are left out of the limitation.
inline constexpr int kMaxPassiveActivities = 38;
// Characters of an activity's name that the worksheets keep.
inline constexpr std::size_t kPassiveNameLength = 14;

// An activity's source: the form type, the copy's number and the column (0 for A).
constexpr Amount PassiveSource(std::uint8_t formType, int copy, int column) {
  return formType * 10000 + copy * 10 + column;
}

struct PassiveRecord {
  int slot = 0;  // 1-based place in the table
  Amount source = 0;
  std::string name;
  PassiveActivity activity;
};

// Empties the table, before the forms record their activities afresh.
void ClearPassiveActivities(core::System& sys);

// Records the activity of `source` (its place kept when it is there already): its group, name
// and the year's figures. The allocation of an earlier run stays until Form 8582 runs.
void RecordPassiveActivity(core::System& sys, Amount source, std::string_view name, const PassiveActivity& activity);

// The activities recorded, in the table's order.
std::vector<PassiveRecord> PassiveActivities(const core::System& sys);

// Writes the allocation of each record back into its place.
void StorePassiveAllocation(core::System& sys, const std::vector<PassiveRecord>& records);

// The record of one source, if it was recorded.
std::optional<PassiveRecord> FindPassiveActivity(const core::System& sys, Amount source);

}  // namespace kelvra::calc
