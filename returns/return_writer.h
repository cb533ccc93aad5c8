// Writing the return in memory as a return file: the header, every copy with the fields that
// hold something, and the return-wide blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/system.h"
#include "platform/clock.h"
#include "ui/messages.h"

namespace kelvra::returns {

inline constexpr std::string_view kSavingNotice = "Saving tax return...";

struct ReturnBytes {
  std::vector<std::uint8_t> bytes;
  std::optional<ui::MessageCode> failure;  // set when a copy could not be made current
  // A form type without a screen whose copies are not in the stream (nor what hangs from
  // them; the copies after them are numbered on, and no line stays supplied by them). 0 when
  // there is none.
  std::uint8_t unwrittenType = 0;
};

// "HH:MM", as the clock on the screen shows the time.
std::string SavedTimeText(const platform::LocalTime& now);

// The record stream of the return in memory. Each copy in turn is made current (its screen,
// then the copy), so the last copy of the table is current afterwards; the caller puts its
// own copy back. Copies whose values are all computed (Forms 49, 50, 51) and free slots carry
// no field records. A copy of a form that has no screen is left out with what hangs from it
// (its type named in unwrittenType) while the rest of the return is written; a copy whose
// screen cannot be read otherwise stops the stream with "Can't write tax return to disk", one
// that cannot be made current with "Error loading tax return".
ReturnBytes BuildReturnRecords(core::System& sys);

// Creates the file at path and writes the stream into it, committed to the disk before it is
// closed. 1; 0 with the message shown: "Invalid filename" when the file cannot be created,
// "Disk drive error" after a critical error, "Diskette error (probably full)" for a short or
// failed write, or the failure of building the stream. A form whose values could not be
// written is named on the message line ("Form not saved, it has no screen: Sch D"); the
// rest of the return is saved and the result is 1.
[[nodiscard]] int WriteReturn(core::System& sys, std::string_view path);

}  // namespace kelvra::returns
