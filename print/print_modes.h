// Which print mode a form is printed in, and which sections of its print file that reads.
#pragma once

#include <cstdint>

#include "forms/form_traits.h"

namespace kelvra::print {

// '1' Draft, '2' Data Only, '3' Laser, '4' Graphic. Each form follows the mode its source
// declares: the main forms (and the few declared so) the forms mode, the substitute forms
// the substitute mode, the worksheets Draft; a form declared without Graphic prints in Draft
// when Graphic is chosen. A type outside the table prints as its class says.
constexpr char EffectiveMode(std::uint8_t formType, char formClass, char formsMode,
                             char substituteMode) {
  char rule = formClass == 'X' ? 'F' : (formClass == 'N' ? 'S' : 'D');
  bool graphic = true;
  if (formType > 0 && formType < forms::kFormTraits.size()) {
    rule = forms::kFormTraits[formType].printMode;
    graphic = forms::kFormTraits[formType].graphic;
  }
  char mode = rule == 'F' ? formsMode : (rule == 'S' ? substituteMode : '1');
  if (mode == '4' && !graphic) mode = '1';
  return mode;
}

// Laser output fills in the Data Only sections over a merged overlay.
constexpr char WantedSection(char effectiveMode) {
  return effectiveMode == '3' ? '2' : effectiveMode;
}

// Graphic sections go straight to the printer; Draft and Data Only ones build lines.
constexpr bool IsDirectSection(char section) { return section == '3' || section == '4'; }

}  // namespace kelvra::print
