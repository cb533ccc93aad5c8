// Which print mode a form is printed in, and which sections of its print file that reads.
#pragma once

#include <cstdint>

namespace kelvra::print {

// '1' Draft, '2' Data Only, '3' Laser, '4' Graphic. The main forms (class 'X') and types 5
// and 66 follow the forms mode, the substitute forms (class 'N') and type 37 the substitute
// mode, every other form prints in Draft; Graphic is not offered for Form 1040EZ.
constexpr char EffectiveMode(std::uint8_t formType, char formClass, char formsMode,
                             char substituteMode) {
  char mode = '1';
  if (formClass == 'X' || formType == 66 || formType == 5) {
    mode = formsMode;
  } else if (formClass == 'N' || formType == 37) {
    mode = substituteMode;
  }
  if (mode == '4' && formType == 76) mode = '1';
  return mode;
}

// Laser output fills in the Data Only sections over a merged overlay.
constexpr char WantedSection(char effectiveMode) {
  return effectiveMode == '3' ? '2' : effectiveMode;
}

// Graphic sections go straight to the printer; Draft and Data Only ones build lines.
constexpr bool IsDirectSection(char section) { return section == '3' || section == '4'; }

}  // namespace kelvra::print
