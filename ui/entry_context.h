// What field entry needs from the rest of the program: where the fields and their values
// are, the per-field states of a form copy, the entry settings and the return's changed
// mark, and the few services the input-screen checks ask for. The caller fills it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "ui/key_codes.h"
#include "ui/screen_fields.h"

namespace kelvra::ui {

// A field state above 0 and below this names the supporting copy that supplies the value.
inline constexpr std::uint8_t kFieldOverridden = 0x80;

struct EntryContext {
  ScreenFieldSource* screens = nullptr;
  ValueRecords* records = nullptr;
  // One byte per field of the screen being edited: 0 plain, 1..127 a supporting form supplies
  // the value, bit 7 overridden. Empty (or shorter than the field table) reads as 0.
  std::span<const std::uint8_t> FieldState;
  char AutoAdvance = 'Y';     // 'Y': typing the last position of a field moves on
  char RoundToDollars = 'N';  // 'Y': '$' and 'Z' amounts are rounded as they are entered
  // Set to 0 by every completed edit that changed something; may be null.
  std::uint8_t* ReturnUnchanged = nullptr;
  // 'Y': the first key typed into a field entered with the cursor at its start replaces the
  // whole old text, however wide the field (a dialogue whose texts are rarely edited, only
  // retyped); otherwise only fields narrower than 30 are replaced so.
  char ReplaceOnFirstKey = 'N';
  // 0, or the key an input screen ends with when Tab or Enter wraps past its last field.
  KeyCode FinishKey = 0;
  // Whether a DOS path names an existing directory or file; unset: every path exists.
  std::function<bool(std::string_view path)> PathExists;
  // Fills a blank outside-program directory field by looking for its program; unset: nothing.
  std::function<void(std::uint8_t formType, int fieldIndex)> FindProgramDirectory;

  std::uint8_t StateOf(int fieldIndex) const {
    return fieldIndex >= 0 && static_cast<std::size_t>(fieldIndex) < FieldState.size()
               ? FieldState[static_cast<std::size_t>(fieldIndex)]
               : std::uint8_t{0};
  }
};

}  // namespace kelvra::ui
