// A line that the preparer overrode, or that an attached copy supplies, is not computed: its
// value stands and the computation goes on from it.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/amount.h"
#include "calc/form_lines.h"

namespace kelvra::calc {

// The line's value when its state byte is not 0; nothing when the routine is to compute it.
inline std::optional<Amount> StandingValue(FormLines& lines, std::uint8_t field) {
  if (!lines.Locked(field)) return std::nullopt;
  return lines.Value(field);
}

// A check box as the value stored for it: 'X' when checked, 0 when clear.
inline constexpr Amount CheckBox(bool checked) { return checked ? Amount{'X'} : Amount{0}; }

}  // namespace kelvra::calc
