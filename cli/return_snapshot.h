// The computed state of a return in memory, copy by copy: what a recalculation may change.
// Two snapshots compared name the copies and fields whose values or states differ.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/system.h"

namespace kelvra::cli {

struct CopySnapshot {
  int index = 0;
  std::uint8_t type = 0;
  int ordinal = 0;
  std::vector<std::uint8_t> lineData;
  std::vector<std::uint8_t> states;
};

struct ReturnSnapshot {
  std::vector<CopySnapshot> copies;
  std::vector<std::uint8_t> returnWide;
  bool complete = true;  // false when a copy could not be made current
};

// Makes each copy current in turn and keeps its line data and state bytes.
ReturnSnapshot TakeSnapshot(core::System& sys);

// One line per copy that differs ("W-2 copy 1: BOX1 L7_SUPPORT"), and one for copies added or
// taken away and for the return-wide totals; empty when the two are alike.
std::vector<std::string> DescribeChanges(const core::System& sys, const ReturnSnapshot& before,
                                         const ReturnSnapshot& after);

// One line per copy with figures too large to keep, which hold the too-large mark
// ("1040: L7 L23 L31"); empty when there are none.
std::vector<std::string> DescribeTooLarge(const core::System& sys, const ReturnSnapshot& snapshot);

}  // namespace kelvra::cli
