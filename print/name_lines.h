// The return's name lines: the joint line of the heading of a printed form, and the lines of
// the taxpayer and the spouse alone. They are built once at the start of each print pass, so
// the forms, the statements and the letters of the pass all print the same names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/system.h"

namespace kelvra::print {

inline constexpr std::size_t kJointNameLength = 52;

struct NameLines {
  std::string joint;     // both names, the last name once when the two are the same
  std::string taxpayer;  // first name, a blank, last name
  std::string spouse;    // empty when the spouse's first name is blank
  friend bool operator==(const NameLines&, const NameLines&) = default;
};

// Two last names are the same when their parts before the first comma or blank agree:
// "SMITH, JR." and "SMITH" are one family name.
bool SameLastName(std::string_view a, std::string_view b);

// The three lines from the four name fields; trailing blanks of each field do not count.
NameLines NameLinesFrom(std::string_view taxpayerFirst, std::string_view taxpayerLast,
                        std::string_view spouseFirst, std::string_view spouseLast);

// The three lines from the main form of the return in memory.
NameLines BuildNameLines(core::System& sys);

}  // namespace kelvra::print
