#include "tools/formc/screen_compiler.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>

#include "core/form_type_range.h"

namespace kelvra::formc {

namespace {

constexpr int kColumns = 80;
constexpr std::size_t kMaxLines = 255;
// The page table counts fields in eight bits, the end of the last page included.
constexpr std::size_t kMaxFields = 255;
constexpr std::string_view kClassLetters = "ABYIN$%Z@X";

// The box code: '@' and the four corners, each a separator and two digits.
std::string BoxCode(const SourceBox& box) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "@,%02d,%02d,%02d,%02d", box.top, box.left, box.bottom,
                box.right);
  return buf;
}

struct Placed {
  const SourcePlacement* placement;
  int page;
};

}  // namespace

int StorageWidth(char fieldClass, int length) {
  switch (fieldClass) {
    case 'A': return length + 1;
    case 'B':
    case 'Y': return 1;
    case 'I': return 2;
    default: return 4;
  }
}

int ClassNumber(char fieldClass) {
  return static_cast<int>(kClassLetters.find(fieldClass));
}

char ClassLetter(int classNumber) {
  if (classNumber >= 0 && classNumber < 9) return kClassLetters[static_cast<std::size_t>(classNumber)];
  return 'X';
}

std::optional<CompiledScreen> CompileScreen(const ScreenSource& src, Diagnostics& diags,
                                            const PlaceLookup& lookup) {
  const std::size_t errorsBefore = diags.List().size();
  auto error = [&](int line, std::string message) { diags.Error(src.file, line, std::move(message)); };

  CompiledScreen out;
  out.isMenu = src.isMenu;
  out.formType = src.formType;
  out.menuNumber = src.menuNumber;

  // Attributes by key, names unique.
  std::map<std::string, const SourceField*> byKey;
  std::map<std::string, const SourceField*> byName;
  for (const SourceField& f : src.fields) {
    if (const auto it = byKey.find(f.key); it != byKey.end()) {
      error(f.line, "key " + f.key + " is given twice in the fields (first at line " +
                        std::to_string(it->second->line) + ")");
      continue;
    }
    byKey[f.key] = &f;
    if (const auto it = byName.find(f.name); it != byName.end()) {
      error(f.line, "field name " + f.name + " is used twice (first at line " +
                        std::to_string(it->second->line) + ")");
      continue;
    }
    byName[f.name] = &f;
  }

  // Fields in screen order: page by page, row by row, left to right.
  std::vector<Placed> placed;
  std::map<std::string, const SourcePlacement*> drawn;
  std::map<std::string, int> drawings;
  for (const SourcePage& page : src.pages) {
    std::vector<const SourcePlacement*> onPage;
    for (const SourcePlacement& p : page.placements) onPage.push_back(&p);
    std::stable_sort(onPage.begin(), onPage.end(), [](const auto* a, const auto* b) {
      return a->row != b->row ? a->row < b->row : a->column < b->column;
    });
    for (const SourcePlacement* p : onPage) {
      const auto attrs = byKey.find(p->key);
      const bool column = attrs != byKey.end() && attrs->second->rows;
      if (const auto it = drawn.find(p->key); it != drawn.end() && !column) {
        error(p->line, "key " + p->key + " is drawn twice (first at line " +
                           std::to_string(it->second->line) + ")");
        continue;
      }
      drawn.emplace(p->key, p);
      ++drawings[p->key];
      placed.push_back({p, page.number});
    }
  }
  for (const SourceField& f : src.fields) {
    if (!drawn.count(f.key)) {
      error(f.line, "key " + f.key + " is not drawn on any page");
    } else if (f.rows && drawings[f.key] != *f.rows) {
      error(f.line, "column " + f.key + " is drawn " + std::to_string(drawings[f.key]) +
                        " times, but rows=" + std::to_string(*f.rows) + " says " +
                        std::to_string(*f.rows));
    }
  }

  // Layout: menus have no line data; a form either gives every field a place (its own
  // routine binds them) or none (the generic rule).
  auto ownPlace = [](const SourceField& f) {
    return f.offset || f.noPlace || f.placeRef || f.rows;
  };
  auto hasPlace = [&](const SourceField& f) { return ownPlace(f) || src.layoutRef; };
  const bool anyOwnPlace = std::any_of(src.fields.begin(), src.fields.end(), ownPlace);
  if (src.UsesOtherForms() && !lookup) {
    error(src.layoutRef ? src.layoutLine : src.headerLine,
          "this form takes places from other forms: compile it with the whole set of sources");
  }
  // A form declares its size; a screen compiled alone without one (a dump read back) is only
  // held to the format's limits.
  const int dataSize = src.isMenu ? 0 : src.traits.size.value_or(0xFFFF);
  // A worksheet view's rows are bound to values the calculation publishes, not to line data
  // of its own: its places are only the row layout, which the size does not hold.
  const bool view = src.traits.setup && *src.traits.setup == "view";
  if (src.isMenu) {
    for (const SourceField& f : src.fields) {
      if (ownPlace(f)) error(f.line, "menu fields have no line data: remove at= and rows=");
    }
  } else if (!src.fields.empty()) {
    // Without a declared set-up, a form whose fields give no places is a generic one.
    const bool generic = src.traits.setup ? *src.traits.setup == "generic" : !anyOwnPlace;
    if (generic && anyOwnPlace) {
      // A generic form may still name a layout: the generic places are then checked
      // against that form's, field by field.
      for (const SourceField& f : src.fields) {
        if (ownPlace(f)) {
          error(f.line, "form " + std::to_string(src.formType) +
                            " uses the generic layout: remove at= and rows=");
          break;
        }
      }
    } else if (!generic) {
      for (const SourceField& f : src.fields) {
        if (!hasPlace(f)) {
          error(f.line, "form " + std::to_string(src.formType) +
                            " has a layout of its own: field " + f.key + " needs at=");
        }
      }
    }
    out.genericLayout = generic;
  }

  // Row tables: each column is an array of its rows' values. Text and one-byte columns come
  // first, then 16-bit ones, then the four-byte ones, each group in the order of the fields
  // list; two- and four-byte arrays start at even offsets.
  std::map<std::string, int> columnBase;
  {
    int end = 0;
    for (int group = 0; group < 3; ++group) {
      for (const SourceField& f : src.fields) {
        if (!f.rows) continue;
        const int width = StorageWidth(f.fieldClass, f.length.value_or(0));
        const int g = (f.fieldClass == 'A' || width == 1) ? 0 : width == 2 ? 1 : 2;
        if (g != group) continue;
        if (g > 0) end += end % 2;
        columnBase[f.key] = end;
        // A text column's width follows its drawn width unless len= gives it.
        int length = f.length.value_or(-1);
        if (length < 0) {
          const auto d = drawn.find(f.key);
          length = d == drawn.end() ? 0 : d->second->width;
        }
        end += *f.rows * StorageWidth(f.fieldClass, length);
      }
    }
  }
  std::map<std::string, int> rowOf;
  std::vector<std::pair<std::string, int>> rowNames;

  int nextOffset = 0;
  bool sizeReported = false;
  for (const Placed& pl : placed) {
    const SourcePlacement& p = *pl.placement;
    const auto it = byKey.find(p.key);
    if (it == byKey.end()) {
      error(p.line, "key " + p.key + " has no entry in the fields section");
      continue;
    }
    const SourceField& f = *it->second;
    CompiledField cf;
    cf.number = static_cast<int>(out.fields.size());
    cf.page = pl.page;
    cf.row = p.row;
    cf.column = p.column;
    cf.length = f.length.value_or(p.width);
    cf.fieldClass = f.fieldClass;
    cf.classNumber = ClassNumber(f.fieldClass);
    cf.alt = f.alt;
    cf.flag = f.flag;
    cf.supportingType = f.supportingType;
    cf.name = f.name;
    cf.line = f.line;
    cf.width = StorageWidth(f.fieldClass, cf.length);
    int row = 0;
    if (f.rows) {
      row = rowOf[f.key]++;
      if (row == 0) out.rowColumns.emplace_back(f.name, *f.rows);
      cf.name = f.name + "_" + std::to_string(row + 1);
      rowNames.emplace_back(cf.name, f.line);
      if (cf.length != f.length.value_or(drawn[f.key]->width)) {
        error(p.line, "row " + std::to_string(row + 1) + " of column " + p.key +
                          " is drawn wider or narrower than its first row");
      }
    }
    if (out.fields.size() == kMaxFields) {
      error(p.line, "more than 255 fields in one screen");
      break;
    }
    if (p.column + std::max(cf.length, p.width) - 1 > kColumns) {
      error(p.line, "field " + p.key + " does not fit its row: column " +
                        std::to_string(p.column) + " and length " +
                        std::to_string(std::max(cf.length, p.width)) + " end past column 80");
    }
    if (f.number && row == 0 && *f.number != cf.number) {
      error(f.line, "field " + f.key + " is field number " + std::to_string(cf.number) +
                        ", not " + std::to_string(*f.number) + " as number= says");
    }
    if (f.label) {
      std::string bytes;
      std::string why;
      if (!EncodeText(*f.label, false, bytes, why)) {
        error(f.line, "label of " + f.key + ": " + why);
      }
      cf.label = bytes;
    }
    if (!src.isMenu) {
      auto borrow = [&](const std::string& stem, const std::string& name, const std::string& how) {
        if (!lookup) return;
        std::string why;
        const auto place = lookup(stem, name, why);
        if (!place) {
          error(f.line, how + ": " + why);
          return;
        }
        if (place->width != cf.width) {
          error(f.line, "field " + cf.name + " takes " + std::to_string(cf.width) +
                            " bytes, but " + stem + "." + name + " holds " +
                            std::to_string(place->width));
          return;
        }
        cf.offset = place->offset;
      };
      if (f.offset) {
        cf.offset = *f.offset;
      } else if (f.rows) {
        cf.offset = columnBase[f.key] + row * cf.width;
      } else if (f.placeRef) {
        const std::size_t dot = f.placeRef->find('.');
        borrow(f.placeRef->substr(0, dot), f.placeRef->substr(dot + 1), "at=" + *f.placeRef);
      } else if (src.layoutRef && !f.noPlace && !out.genericLayout) {
        borrow(*src.layoutRef, cf.name, "layout " + *src.layoutRef);
      } else if (!f.noPlace && out.genericLayout) {
        if (cf.fieldClass != 'A' && cf.fieldClass != 'B' && cf.fieldClass != 'Y') {
          nextOffset += nextOffset % 2;
        }
        cf.offset = nextOffset;
        nextOffset += cf.width;
        if (src.layoutRef) {
          const int generic = *cf.offset;
          borrow(*src.layoutRef, cf.name, "layout " + *src.layoutRef);
          if (cf.offset != generic) {
            error(f.line, "field " + cf.name + " is at " + std::to_string(generic) +
                              " by the generic rule, but " + *src.layoutRef + "." + cf.name +
                              " is at " + std::to_string(*cf.offset));
            cf.offset = generic;
          }
        }
      }
      if (cf.offset) {
        const int end = *cf.offset + cf.width;
        out.dataEnd = std::max(out.dataEnd, end);
        if (end > dataSize && !sizeReported && !(view && f.rows)) {
          error(f.line, "line data reaches " + std::to_string(end) + " bytes at field " + f.key +
                            ", more than the form's " + std::to_string(dataSize));
          sizeReported = true;
        }
      }
    }
    out.fields.push_back(std::move(cf));
  }

  // Row columns name their fields NAME_1.., which must not clash with other names.
  {
    std::map<std::string, int> uses;
    for (const CompiledField& f : out.fields) ++uses[f.name];
    for (const auto& [name, line] : rowNames) {
      if (uses[name] > 1) error(line, "field name " + name + " is used twice");
    }
  }

  // Fields that share a row must not share cells.
  for (std::size_t a = 0; a < out.fields.size(); ++a) {
    for (std::size_t b = a + 1; b < out.fields.size(); ++b) {
      const CompiledField& x = out.fields[a];
      const CompiledField& y = out.fields[b];
      if (x.page != y.page || x.row != y.row) continue;
      if (x.column + std::max(x.length, 1) > y.column && y.column + std::max(y.length, 1) > x.column) {
        error(y.line, "field " + y.name + " overlaps field " + x.name + " on row " +
                          std::to_string(y.row));
      }
    }
  }

  // A `line` statement writes where the picture leaves room: over a picture's text or a
  // field its text would hide what the picture shows.
  for (const SourcePage& page : src.pages) {
    for (const SourceText& t : page.texts) {
      if (!t.statement) continue;
      const int end = t.column + CellCount(t.text);
      for (const SourceText& other : page.texts) {
        if (&other == &t || other.row != t.row) continue;
        if (t.column < other.column + CellCount(other.text) && other.column < end) {
          error(t.line, "the text covers the text at row " + std::to_string(other.row) + ", column " +
                            std::to_string(other.column) + " (line " + std::to_string(other.line) + ")");
        }
      }
      for (const CompiledField& f : out.fields) {
        if (f.page != page.number || f.row != t.row) continue;
        if (t.column < f.column + std::max(f.length, 1) && f.column < end) {
          error(t.line, "the text covers field " + f.name + " on row " + std::to_string(f.row));
        }
      }
    }
  }

  // Pages and their texts.
  std::size_t lineCount = 0;
  std::size_t fieldIndex = 0;
  for (const SourcePage& page : src.pages) {
    CompiledPage cp;
    cp.number = page.number;
    std::vector<SourceText> texts = page.texts;
    if (page.box && texts.empty()) {
      texts.push_back(SourceText{page.box->top, page.box->left, 0, false, {}, page.box->line});
    }
    for (std::size_t k = 0; k < texts.size(); ++k) {
      const SourceText& t = texts[k];
      if (++lineCount > kMaxLines) {
        error(t.line, "more than 255 text lines in one screen");
        break;
      }
      CompiledLine line{t.row, t.column, t.colourClass, t.hot, {}};
      const bool first = k == 0;
      if (first && page.box) line.text = BoxCode(*page.box);
      std::string why;
      if (!EncodeText(t.text, first && !page.box, line.text, why)) error(t.line, why);
      cp.lines.push_back(std::move(line));
    }
    while (fieldIndex < out.fields.size() && out.fields[fieldIndex].page == page.number) {
      cp.fields.push_back(static_cast<int>(fieldIndex++));
    }
    out.pages.push_back(std::move(cp));
  }

  if (diags.List().size() != errorsBefore) return std::nullopt;
  out.dataSize = src.isMenu ? 0 : src.traits.size.value_or(out.dataEnd);
  return out;
}

}  // namespace kelvra::formc
