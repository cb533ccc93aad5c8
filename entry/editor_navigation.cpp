#include "entry/editor_navigation.h"

#include <algorithm>

namespace kelvra::entry {

namespace {

struct PageRange {
  int first = 0;
  int end = 0;  // one past the page's last field
};

PageRange RangeOf(const ui::ScreenFields& screen, int page) {
  if (page < 0 || page + 1 >= static_cast<int>(screen.pageFirstField.size())) return {};
  const int count = static_cast<int>(screen.fields.size());
  const int first = std::min<int>(screen.pageFirstField[static_cast<std::size_t>(page)], count);
  const int end = std::min<int>(screen.pageFirstField[static_cast<std::size_t>(page) + 1], count);
  return {first, std::max(first, end)};
}

bool Enterable(const ui::ScreenFields& screen, int field) {
  return !screen.fields[static_cast<std::size_t>(field)].Skipped();
}

int RowOf(const ui::ScreenFields& screen, int field) {
  return screen.fields[static_cast<std::size_t>(field)].FieldRow;
}

int LastEnterable(const ui::ScreenFields& screen, PageRange range) {
  for (int f = range.end - 1; f >= range.first; --f) {
    if (Enterable(screen, f)) return f;
  }
  return -1;
}

// The next (step 1) or previous (step -1) enterable field of the page, wrapping round.
int Step(const ui::ScreenFields& screen, PageRange range, int field, int step) {
  const int size = range.end - range.first;
  if (size == 0) return -1;
  int f = field;
  for (int i = 0; i < size; ++i) {
    f = range.first + ((f - range.first + step) % size + size) % size;
    if (Enterable(screen, f)) return f;
  }
  return -1;
}

}  // namespace

int PageCount(const ui::ScreenFields& screen) { return std::max(screen.lastPage, 1); }

int PageOfField(const ui::ScreenFields& screen, int field) {
  for (int p = 1; p <= PageCount(screen); ++p) {
    const PageRange range = RangeOf(screen, p);
    if (field >= range.first && field < range.end) return p;
  }
  return 0;
}

EditorPlace FirstFieldOf(const ui::ScreenFields& screen, int page) {
  const PageRange range = RangeOf(screen, page);
  for (int f = range.first; f < range.end; ++f) {
    if (Enterable(screen, f)) return {page, f};
  }
  return {page, -1};
}

bool IsNavigationKey(ui::KeyCode key) {
  switch (key) {
    case ui::key::kTab:
    case ui::key::kEnter:
    case ui::key::kShiftTab:
    case ui::key::kUp:
    case ui::key::kDown:
    case ui::key::kHome:
    case ui::key::kEnd:
    case ui::key::kPgDn:
    case ui::key::kPgUp:
      return true;
    default:
      return key >= kAltPageFirst && key < kAltPageFirst + kAltPageKeys;
  }
}

EditorPlace MoveFrom(const ui::ScreenFields& screen, EditorPlace at, ui::KeyCode key) {
  const int pages = PageCount(screen);
  const PageRange range = RangeOf(screen, at.page);
  const bool onPage = at.field >= range.first && at.field < range.end;
  switch (key) {
    case ui::key::kTab:
    case ui::key::kEnter:
      if (!onPage) return FirstFieldOf(screen, at.page);
      return {at.page, Step(screen, range, at.field, 1)};
    case ui::key::kShiftTab:
    case ui::key::kUp:
      if (!onPage) return {at.page, LastEnterable(screen, range)};
      return {at.page, Step(screen, range, at.field, -1)};
    case ui::key::kDown:
      if (onPage) {
        for (int f = at.field + 1; f < range.end; ++f) {
          if (Enterable(screen, f) && RowOf(screen, f) > RowOf(screen, at.field)) return {at.page, f};
        }
      }
      return FirstFieldOf(screen, at.page);
    case ui::key::kHome: return FirstFieldOf(screen, at.page);
    case ui::key::kEnd: return {at.page, LastEnterable(screen, range)};
    case ui::key::kPgDn: return FirstFieldOf(screen, at.page >= pages ? 1 : at.page + 1);
    case ui::key::kPgUp: return FirstFieldOf(screen, at.page <= 1 ? pages : at.page - 1);
    default:
      if (key >= kAltPageFirst && key < kAltPageFirst + kAltPageKeys) {
        return FirstFieldOf(screen, std::min(key - kAltPageFirst + 1, pages));
      }
      return at;
  }
}

}  // namespace kelvra::entry
