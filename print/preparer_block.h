// The paid preparer's block of a printed return: the main form's own preparer lines, or the
// preparer data of the options when the return asks for them.
#pragma once

#include <string>

#include "core/options.h"
#include "core/system.h"

namespace kelvra::print {

struct PreparerBlock {
  char selfEmployed = ' ';  // 'X' when self-employed
  std::string name;
  std::string firm;
  std::string address;
  std::string city;
  std::string state;
  std::string zip;
  std::string ein;
  std::string ssn;
  std::string phone;
  friend bool operator==(const PreparerBlock&, const PreparerBlock&) = default;
};

// The main form's preparer lines, trailing blanks cut. The form keeps city, state and ZIP
// code on one line, which comes back as the city; it has no telephone line.
PreparerBlock ReturnPreparer(core::System& sys);

// The preparer data of the options; the self-employed mark in upper case.
PreparerBlock OptionsPreparer(const core::Options& options);

// The block the keywords print: the options' data when the switch is 'Y', else the form's.
PreparerBlock PreparerOf(core::System& sys, char preparerSwitch);

}  // namespace kelvra::print
