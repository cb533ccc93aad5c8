// The text attributes the screens use, one byte per role. Start-up gives the defaults for the
// display type; the options replace them with the user's colours.
#pragma once

#include <cstdint>

namespace kelvra::ui {

struct AttributeRoles {
  std::uint8_t BackColour = 0x10;    // background in the high nibble; base of the others
  std::uint8_t AttrBlank = 0x17;     // cleared areas, the message line, the header area
  std::uint8_t AttrText = 0x17;      // screen text lines of colour class 0
  std::uint8_t AttrBright = 0x1F;    // colour class 1; date and time; field markers
  std::uint8_t AttrMenu = 0x30;      // colour class 2; unselected menu items; inside of a box
  std::uint8_t AttrHot = 0x3F;       // colour class 3; hot-key letters; highlighted fields
  std::uint8_t AttrMessage = 0x1B;   // message line text
  std::uint8_t AttrStatus = 0x1B;    // CAPS, NUM, INS; the "F" and digit of a key slot
  std::uint8_t AttrKeyLabel = 0x71;  // function-key labels; a field being edited
  std::uint8_t AttrField = 0x17;     // field values on a form screen
  std::uint8_t BarBack = 0x30;       // background of the list menu's selection bar
  std::uint8_t AttrFrame = 0x3F;     // the double-line frame of a box
  std::uint8_t AttrSelect = 0x0F;    // the menu selection bar; a highlighted field being edited
};

// The start-up roles: the monochrome set for display type 'M', the colour set otherwise.
AttributeRoles DefaultAttributeRoles(char displayType);

}  // namespace kelvra::ui
