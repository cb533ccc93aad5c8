// Loading a return file into the return in memory: the copies in their saved slots, the
// last copy of each form type live and the earlier ones parked in the temporary work file,
// the field values and state bytes, the return-wide block and the client letter blocks. A
// return written by the prior-year conversion is recalculated as a whole once it is in.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "core/system.h"

namespace kelvra::returns {

// The most bytes one record carries after its length word: its tag and its content.
inline constexpr std::size_t kRecordBufferBytes = 256;

// Loads the file CurrentReturnName + ".R93" of the data directory over a cleared return.
// 1 with ReturnUnchanged 1; or 0 after showing "Disk drive error" when the file cannot be
// opened, "Error loading tax return" for a file that breaks the format (a bad record
// length, a record cut short, a file without its header, main-form copy or return-wide
// block (one cut short at a record boundary), a field record before any copy or for a field the screen
// lacks or holds in another class, a copy beyond the last slot or of no form type, a copy
// whose screen cannot be read), or "Error with temp storage file" when a copy cannot be
// parked. A failed load leaves a partial return that the next new return or load clears.
[[nodiscard]] int ReadReturn(core::System& sys);

// The whole-return recalculation a converted return gets; the engine's by default.
using ReturnRecalc = std::function<void(core::System&)>;

// ReadReturn with the recalculation given.
[[nodiscard]] int ReadReturn(core::System& sys, const ReturnRecalc& recalc);

// The same over a return file's bytes already in memory.
[[nodiscard]] int LoadReturnBytes(core::System& sys, std::span<const std::uint8_t> bytes, const ReturnRecalc& recalc);

}  // namespace kelvra::returns
