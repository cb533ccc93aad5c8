#include "ui/attribute_roles.h"

namespace kelvra::ui {

AttributeRoles DefaultAttributeRoles(char displayType) {
  if (displayType != 'M') return AttributeRoles{};
  AttributeRoles mono;
  mono.BackColour = 0x00;
  mono.AttrBlank = 0x00;
  mono.AttrText = 0x07;
  mono.AttrBright = 0x0F;
  mono.AttrMenu = 0x07;
  mono.AttrHot = 0x0F;
  mono.AttrMessage = 0x07;
  mono.AttrStatus = 0x0F;
  mono.AttrKeyLabel = 0x70;
  mono.AttrField = 0x07;
  mono.BarBack = 0x00;
  mono.AttrFrame = 0x0F;
  mono.AttrSelect = 0x70;
  return mono;
}

}  // namespace kelvra::ui
