// The order the forms of a return are printed in, with the place of the supporting statements
// and the spouse's copies of the forms that exist once for each person, and whether a form is
// printed in a run at all.
#pragma once

#include <array>
#include <cstdint>

#include "core/form_catalogue.h"

namespace kelvra::print {

inline constexpr std::uint8_t kStatementsPlace = 254;
inline constexpr std::uint8_t kPrintOrderEnd = 255;

// Form type numbers in print order; 201..205 stand for the spouse's copies of types 14, 29,
// 34, 15 and 22, where the plain number takes the taxpayer's copies only.
inline constexpr std::array<std::uint8_t, 72> kPrintOrder{
    75, 5,  66, 2,  76, 38, 39, 40, 1,  17,  3,  4,  6,  7,  53, 10, 11, 12,
    13, 14, 201, 67, 16, 18, 19, 21, 22, 205, 25, 26, 27, 54, 29, 202, 30, 35,
    28, 36, 58, 34, 203, 15, 204, 32, 20, 23, 61, 24, 59, 31, 33, 52, 60, 254,
    69, 55, 47, 62, 56, 57, 63, 73, 74, 46, 64, 43, 44, 45, 37, 72, 68, 255};

// The copies one place of the order takes.
struct OrderPlace {
  std::uint8_t formType = 0;  // 0: the place takes no form copies
  char person = ' ';          // '1' taxpayer's copies, '2' spouse's, ' ' every copy
};

// True for the form types a taxpayer and a spouse each have their own copies of.
constexpr bool SplitByPerson(std::uint8_t formType) {
  return formType == 14 || formType == 15 || formType == 22 || formType == 29 || formType == 34;
}

constexpr OrderPlace PlaceOf(std::uint8_t value) {
  constexpr std::array<std::uint8_t, 5> kSpouseTypes{14, 29, 34, 15, 22};
  if (value >= 201 && value <= 205) return {kSpouseTypes[static_cast<std::size_t>(value - 201)], '2'};
  if (value > 200) return {};
  return {value, SplitByPerson(value) ? '1' : ' '};
}

// The class the page composer prints the form in, and whether this run prints it.
struct FormClassing {
  char formClass = 'N';  // 'X' main forms, 'Y' catalogue flag 'Y', 'N' the others
  bool printed = true;
};

// An electronic run writes neither the flagged forms nor types 37 and 66.
FormClassing ClassifyForm(const core::FormTable& forms, std::uint8_t formType, bool electronic);

}  // namespace kelvra::print
