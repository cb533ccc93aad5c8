// The two qualifying children of the earned income credit: the dependents step chooses them
// from the dependent rows (slot 1 the youngest, slot 2 the next) and the credit's worksheet
// shows them. They are kept in the return-wide block, so they are saved with the return.
#pragma once

#include <cstdint>
#include <string>

#include "core/system.h"

namespace kelvra::calc {

struct QualifyingChild {
  std::string name;          // up to 20 characters; empty for an empty slot
  std::int32_t birthYear = 0;  // two digits; 0 when none
  bool student = false;
  bool disabled = false;
  std::string ssn;           // up to 11 characters
  std::string relationship;  // up to 12 characters
  std::string months;        // up to 2 characters

  bool Empty() const { return name.empty(); }
  friend bool operator==(const QualifyingChild&, const QualifyingChild&) = default;
};

inline constexpr int kQualifyingChildSlots = 2;

// Slot 1 or 2; an empty child for any other slot.
QualifyingChild ReadQualifyingChild(const core::System& sys, int slot);
// Texts are cut to their widths and kept without trailing blanks.
void WriteQualifyingChild(core::System& sys, int slot, const QualifyingChild& child);
void ClearQualifyingChildren(core::System& sys);

}  // namespace kelvra::calc
