// What forms that belong to one person of the return (the taxpayer or the spouse, by the
// owner code of their first field) take from the main form: the owner code itself, made
// one of '1' and '2', and the person's name, social security number and home address as
// the main form gives them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/amount.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"

namespace kelvra::calc {

inline constexpr Amount kTaxpayerOwner = '1';
inline constexpr Amount kSpouseOwner = '2';

// The owner field of the live copy: a code other than '1' or '2' becomes `fallback` (unless
// the preparer overrode it). The owner that stands, '1' or '2' (anything else counts as the
// taxpayer's).
Amount SettleOwner(FormLines& lines, std::uint8_t ownerField, Amount fallback = kTaxpayerOwner);

// The owner's first name and last name, one blank between; a spouse without a last name of
// his own takes the taxpayer's.
std::string OwnerName(MainLines& main, Amount owner);
// Two last names are the same when their parts before the first comma or blank agree:
// "SMITH, JR." and "SMITH" are one family name.
bool SameLastName(std::string_view a, std::string_view b);

// The name line of a joint return from the four name fields (trailing blanks do not count):
// the taxpayer alone without a spouse's first name; "JOHN & MARY SMITH" for one family name;
// "JOHN SMITH & MARY JONES" for two.
std::string JointNameLine(std::string_view taxpayerFirst, std::string_view taxpayerLast, std::string_view spouseFirst,
                          std::string_view spouseLast);
// The same from the main form.
std::string JointNameLine(MainLines& main);
// The name line of a form of the whole return: both spouses on a joint return, otherwise the
// taxpayer.
std::string ReturnNameLine(MainLines& main);

// The owner's social security number as entered.
std::string OwnerSsn(MainLines& main, Amount owner);
// The home address: street and apartment; city, state and ZIP code.
std::string HomeStreet(MainLines& main);
std::string HomeCity(MainLines& main);

// Fills a form's name, street and city lines from the main form (each written by the rule
// of computed lines, so an overridden line keeps its text).
void CopyOwnerAddress(FormLines& lines, MainLines& main, Amount owner, std::uint8_t nameField,
                      std::uint8_t streetField, std::uint8_t cityField);

}  // namespace kelvra::calc
