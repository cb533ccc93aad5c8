// Whether a form type may be added to the return in memory: a form hangs from a line of a
// form the return can hold, and the main forms come only with a new return (or, for Form
// 1040, by changing the return to it).
#pragma once

#include <cstdint>
#include <string_view>

#include "entry/form_editor.h"

namespace kelvra::entry {

inline constexpr std::string_view kChangeTo1040Question = "Do you want to change to a 1040?";

enum class AddVerdict {
  kMayAdd,
  kRefused,         // the reason is on the message line
  kLeaveForSwitch,  // the preparer chose to change to Form 1040: the editor is being left for it
};

// Decides for type t, asking the preparer where a change to Form 1040 would allow it. A main
// form the return does not have is refused with "Must start a new return from the main
// menu", except Form 1040, for which the change is offered. A form with no place to hang
// from is refused with "Must access this form using F6 on specific line"; one whose places
// all lie on forms this return cannot hold with "Supporting form cannot attach to this tax
// return", after which a return that is not a Form 1040 return may be changed to one and
// the pick resumed there.
AddVerdict MayAddForm(FormEditor& editor, std::uint8_t t);

}  // namespace kelvra::entry
