// Printing blank forms: the preparer checks forms in the form list, and each checked form is
// printed with no data, as many times as the copies asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/system.h"

namespace kelvra::print {

inline constexpr std::string_view kBlankFormsTitle = "PRINT BLANK TAX FORMS";

// The forms offered, in the order of the form list: those with a screen whose catalogue flag
// is 'N', and the federal statement form (type 37); never the detail worksheet of one line
// (type 59).
std::vector<std::uint8_t> BlankFormTypes(const core::System& sys);

// Shows the form list in marking mode under its own title and returns the checked forms in
// list order; none when the list was left with Esc or F10.
std::vector<std::uint8_t> ChooseBlankForms(core::System& sys);

struct BlankFormSteps {
  // Opens the list file or the printer; false when it cannot be opened.
  std::function<bool()> openOutput;
  // Prints the form's pages with no data; 27 when the preparer pressed Esc.
  std::function<int(std::uint8_t formType)> printForm;
  std::function<void()> closeOutput;
  int copies = 1;
};

// A return without a name prints as "TAX"; the output is opened, the forms chosen and each
// printed copies times (Esc stops that form's copies), then PrintScope goes back to '1' and
// the output is closed.
void PrintBlankForms(core::System& sys, const BlankFormSteps& steps);

}  // namespace kelvra::print
