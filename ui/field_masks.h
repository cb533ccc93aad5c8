// The punctuation masks of text fields, named by the field's label: where the editor puts
// the punctuation while digits are typed, and where an empty field shows it.
#pragma once

#include <string_view>

#include "ui/screen_fields.h"

namespace kelvra::ui {

struct FieldMask {
  std::string_view name;
  char mark;                  // the punctuation character
  int marks[2];               // its places in the text (-1: unused)
  std::string_view dropped;   // typed characters the mask ignores
};

inline constexpr FieldMask kFieldMasks[] = {
    {"SSN", '-', {3, 6}, "-"},    // 999-99-9999
    {"MDY", '/', {2, 5}, "-/"},   // 99/99/99
    {"DT1", '/', {2, 5}, "-/"},
    {"DT2", '/', {2, 5}, "-/"},
    {"PH", '-', {3, 7}, "-/"},    // 999-999-9999
    {"EID", '-', {2, -1}, "-"},   // 99-9999999
};

inline const FieldMask* MaskOf(const FieldDef& field) {
  if (!field.FieldLabel) return nullptr;
  for (const FieldMask& mask : kFieldMasks) {
    if (*field.FieldLabel == mask.name) return &mask;
  }
  return nullptr;
}

inline bool IsMarkPlace(const FieldMask& mask, int place) {
  return place == mask.marks[0] || place == mask.marks[1];
}

}  // namespace kelvra::ui
