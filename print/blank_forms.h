// Printing blank forms: the preparer checks forms in the form list, and each checked form is
// printed with no data, as many times as the copies asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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
// list order; nullopt when the list was left with Esc or F10.
std::optional<std::vector<std::uint8_t>> ChooseBlankForms(core::System& sys);

struct BlankFormSteps {
  // Opens the list file or the printer; false when it cannot be opened.
  std::function<bool()> openOutput;
  // Prints the form's pages with no data; 27 when the preparer pressed Esc.
  std::function<int(std::uint8_t formType)> printForm;
  std::function<void()> closeOutput;
  int copies = 1;
};

// A return without a name prints as "TAX"; the forms are chosen, then the output is opened and
// each form printed copies times (Esc stops that form's copies), and the output is closed.
// When no form is chosen no output is opened: "Nothing to print"
// unless the list was left with Esc.
void PrintBlankForms(core::System& sys, const BlankFormSteps& steps);

}  // namespace kelvra::print
