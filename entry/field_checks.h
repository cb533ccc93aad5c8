// The checks a field of a tax form is held to when the preparer leaves it, driven by the
// field's mask name: whose form it is, dates, Social Security numbers, checkboxes, numbered
// choices. A check accepts the field, perhaps after writing a default or an uppercased value
// into it, or refuses it with one numbered message, and the editor keeps the cursor there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/system.h"
#include "ui/messages.h"
#include "ui/screen_fields.h"

namespace kelvra::entry {

// The filing status of a joint return, as the main form's filing-status line holds it.
inline constexpr char kFilingJointly = '2';
// The tax year's last two digits.
inline constexpr int kTaxYear = 93;

// The rule of the field's mask on its stored value; nullopt when it is accepted, else the
// message that refuses it. May write a default or an uppercased value back. A field without
// a mask, and a mask with no rule of its own, is accepted untouched.
std::optional<ui::MessageCode> MaskRefusal(ui::ValueRecords& records, const ui::FieldDef& field, char filingStatus);

// The filing-status character of the return's main form; a blank when it has none.
char ReturnFilingStatus(core::System& sys);

// The checks of the field of the form type's screen just left, with the actions some forms
// take at that moment. 1 accepted; 0 refused, its message shown. `recalcChain` recomputes a
// copy and the copies it hangs from (a W-2's wages reach its parent line through it).
int CheckFormField(core::System& sys, std::uint8_t formType, int fieldIndex,
                   const std::function<void(core::System&, int copyIndex)>& recalcChain = {});

}  // namespace kelvra::entry
