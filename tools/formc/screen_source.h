// A form or menu source as read from its file, before numbering and layout.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tools/formc/form_traits_source.h"
#include "tools/formc/source_text.h"

namespace kelvra::formc {

struct SourceBox {
  int top = 0, left = 0, bottom = 0, right = 0;
  int line = 0;
};

// A text line of a page, from a picture or a `line` statement, in source order.
struct SourceText {
  int row = 0, column = 0;
  int colourClass = 0;  // 0..3
  bool hot = false;     // a hot-key (menu item) line
  UnitText text;
  int line = 0;
  bool statement = false;  // from a `line` statement rather than a picture
};

// Where a field is drawn: from a picture's [KEY  ] or a `field` statement.
struct SourcePlacement {
  int row = 0, column = 0, width = 0;
  std::string key;
  int line = 0;
};

struct SourcePage {
  int number = 0;
  int line = 0;
  std::optional<SourceBox> box;
  std::vector<SourceText> texts;
  std::vector<SourcePlacement> placements;
};

// One line of a `fields` section: the attributes of a drawn key.
struct SourceField {
  std::string key;
  char fieldClass = 'A';
  std::string name;  // defaults to the key
  std::optional<int> length;
  std::optional<int> supportingType;
  std::optional<UnitText> label;  // a label text or a mask name, both stored as the label
  bool isMask = false;
  bool alt = false;
  bool flag = false;
  std::optional<int> number;
  std::optional<int> offset;  // at=N
  bool noPlace = false;       // at=none: the form's own routine binds it outside the line data
  // at=STEM.NAME: the place of field NAME of the form whose catalogue stem is STEM (the short
  // main forms store their lines where Form 1040 keeps the same line).
  std::optional<std::string> placeRef;
  // rows=N: a column of a row table. The key is drawn N times; its drawings in screen order
  // are rows 1..N, named NAME_1..NAME_N, stored as one array per column.
  std::optional<int> rows;
  int line = 0;
};

struct ScreenSource {
  std::string file;
  bool isMenu = false;
  int formType = 0;    // 1..76 for forms, 0 for menus
  int menuNumber = 0;  // K of FISCRNK.S93
  int headerLine = 0;  // the `form` or `menu` line
  std::optional<std::string> catalogue;
  int catalogueLine = 0;
  std::vector<SourcePage> pages;
  std::vector<SourceField> fields;
  // `layout STEM`: fields without a place of their own use the place of the field of the same
  // name in that form (a counterpart form sharing another form's line data).
  std::optional<std::string> layoutRef;
  int layoutLine = 0;
  // What the form declares about itself beyond its screen (forms only).
  TraitsSource traits;
  bool UsesOtherForms() const {
    return layoutRef || std::any_of(fields.begin(), fields.end(),
                                    [](const SourceField& f) { return f.placeRef.has_value(); });
  }
};

}  // namespace kelvra::formc
