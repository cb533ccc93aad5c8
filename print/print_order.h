// The order the forms of a return are printed in, with the place of the supporting statements
// and the spouse's copies of the forms that exist once for each person, and whether a form is
// printed in a run at all.
#pragma once

#include <array>
#include <cstdint>

#include "core/form_catalogue.h"
#include "forms/form_traits.h"

namespace kelvra::print {

// The forms' places in print order, as their sources declare them: each place takes the
// copies of one type ('1' the taxpayer's copies of a form split by person, '2' the
// spouse's, ' ' every copy), or is the place of the supporting statements.
using OrderPlace = forms::PrintPlace;
inline constexpr const auto& kPrintOrder = forms::kPrintOrder;

// True for the form types a taxpayer and a spouse each have their own copies of.
constexpr bool SplitByPerson(std::uint8_t formType) {
  return formType < forms::kFormTraits.size() && forms::kFormTraits[formType].splitByPerson;
}

// The class the page composer prints the form in, and whether this run prints it.
struct FormClassing {
  char formClass = 'N';  // 'X' main forms, 'Y' catalogue flag 'Y', 'N' the others
  bool printed = true;
};

// An electronic run does not write the flagged forms (the worksheets and statements, the
// estimate for next year and the two-year comparison among them).
FormClassing ClassifyForm(const core::FormTable& forms, std::uint8_t formType, bool electronic);

}  // namespace kelvra::print
