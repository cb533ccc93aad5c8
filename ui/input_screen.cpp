#include "ui/input_screen.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <string>

#include "ui/field_editor.h"
#include "ui/field_value.h"
#include "ui/messages.h"
#include "ui/page_fields.h"
#include "ui/text_helpers.h"
#include "ui/video.h"
#include "ui/window.h"
#include "ui/zip_code.h"

namespace kelvra::ui {

namespace {

constexpr int kPageTop = 3;
constexpr int kPageBottom = 22;
constexpr std::size_t kDriveTextLength = 3;  // "C:\" and shorter name a drive

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Upper(x) == Upper(y);
         });
}

// The fields of one page: [first, end).
struct PageRange {
  int first = 0;
  int end = 0;
};

PageRange RangeOf(const ScreenFields& screen, int page) {
  if (page < 0 || page + 1 >= static_cast<int>(screen.pageFirstField.size())) return {};
  const int count = static_cast<int>(screen.fields.size());
  const int first = std::min<int>(screen.pageFirstField[static_cast<std::size_t>(page)], count);
  const int end = std::min<int>(screen.pageFirstField[static_cast<std::size_t>(page) + 1], count);
  return {first, std::max(first, end)};
}

class Navigator {
 public:
  explicit Navigator(const ScreenFields& screen) : screen_(screen) {}

  bool Enterable(int f) const { return !screen_.fields[static_cast<std::size_t>(f)].Skipped(); }
  int Row(int f) const { return screen_.fields[static_cast<std::size_t>(f)].FieldRow; }

  std::optional<int> First(PageRange r) const {
    for (int f = r.first; f < r.end; ++f) {
      if (Enterable(f)) return f;
    }
    return std::nullopt;
  }
  std::optional<int> Last(PageRange r) const {
    for (int f = r.end - 1; f >= r.first; --f) {
      if (Enterable(f)) return f;
    }
    return std::nullopt;
  }
  // The next enterable field after f, and whether the search wrapped to the page's start.
  std::pair<int, bool> Next(PageRange r, int f) const {
    for (int g = f + 1; g < r.end; ++g) {
      if (Enterable(g)) return {g, false};
    }
    return {First(r).value_or(f), true};
  }
  int Previous(PageRange r, int f) const {
    for (int g = f - 1; g >= r.first; --g) {
      if (Enterable(g)) return g;
    }
    return Last(r).value_or(f);
  }
  int Down(PageRange r, int f) const {
    for (int g = f + 1; g < r.end; ++g) {
      if (Enterable(g) && Row(g) > Row(f)) return g;
    }
    return First(r).value_or(f);
  }
  // The first page from page, stepping by step and wrapping within 1..lastPage, that has a
  // field to enter.
  std::optional<int> PageWithField(int page, int step) const {
    const int last = std::max(screen_.lastPage, 1);
    for (int tries = 0; tries < last; ++tries) {
      page += step;
      if (page > last) page = 1;
      if (page < 1) page = last;
      if (First(RangeOf(screen_, page))) return page;
    }
    return std::nullopt;
  }

 private:
  const ScreenFields& screen_;
};

// The digits of a set-up value (digits, blanks and '_' only) as a number; nullopt when the
// value holds anything else.
std::optional<int> SetUpNumber(EntryContext& ctx, const FieldDef& field) {
  std::string text;
  const char type = FieldTypeOf(field);
  if (ctx.records != nullptr) {
    if (type == 'A') {
      text = ReadFieldText(*ctx.records, field);
    } else if (type == 'B' || type == 'Y') {
      const std::int32_t ch = ReadFieldNumber(*ctx.records, field);
      if (ch != 0) text.assign(1, static_cast<char>(ch));
    } else {
      text = std::to_string(ReadFieldNumber(*ctx.records, field));
    }
  }
  int value = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      value = std::min(10 * value + (c - '0'), 1000000);
    } else if (c != ' ' && c != '_') {
      return std::nullopt;
    }
  }
  return value;
}

struct RangeRule {
  std::string_view file;
  int page;
  int fieldOfPage;  // 0-based within the page
  int low, high;
};

constexpr RangeRule kRangeRules[] = {
    {"FISCRN3.S93", 3, 6, 1, 4},
    {"FISCRN3.S93", 4, 0, 0, 15}, {"FISCRN3.S93", 4, 1, 0, 15}, {"FISCRN3.S93", 4, 2, 0, 15},
    {"FISCRN3.S93", 4, 3, 0, 15}, {"FISCRN3.S93", 4, 4, 0, 15}, {"FISCRN3.S93", 4, 5, 0, 15},
    {"FISCRN3.S93", 4, 6, 0, 15}, {"FISCRN3.S93", 4, 7, 0, 15}, {"FISCRN3.S93", 4, 8, 0, 15},
    {"FISCRN3.S93", 4, 9, 0, 15},
    {"FISCRN2.S93", 8, 0, 1, 4}, {"FISCRN2.S93", 8, 1, 1, 3}, {"FISCRN2.S93", 8, 2, 1, 2},
    {"FISCRN2.S93", 8, 5, 1, 9},
};

// The outside-program directory fields of the program-link set-up page.
constexpr std::string_view kProgramLinkFile = "FISCRN3.S93";
constexpr int kProgramLinkPage = 8;
constexpr int kProgramDirectoryFields[] = {0, 3, 6};

int CheckDirectory(Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int page, int fieldIndex,
                   const FieldDef& field) {
  std::string text = ctx.records != nullptr ? ReadFieldText(*ctx.records, field) : std::string{};
  CutTrailingBlanks(text);
  if (text.empty()) return 1;
  text[0] = Upper(text[0]);
  bool valid = text[0] >= 'A' && text[0] <= 'Z';
  if (valid && text.size() > kDriveTextLength) {
    valid = !ctx.PathExists || ctx.PathExists(text);
  } else if (valid) {
    text = std::string(1, text[0]) + ":\\";
  }
  if (!valid) {
    ShowMessage(tk, msg::kInvalidDrivePath);
    return 0;
  }
  if (ctx.records != nullptr) WriteFieldText(*ctx.records, field, text);
  ShowField(tk, ctx, formType, page, fieldIndex);
  return 1;
}

}  // namespace

int CheckInputField(Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int page, int fieldIndex) {
  ScreenFields* screen = ctx.screens != nullptr ? ctx.screens->ScreenFieldsOf(formType) : nullptr;
  if (screen == nullptr || fieldIndex < 0 || static_cast<std::size_t>(fieldIndex) >= screen->fields.size()) {
    return 1;
  }
  const FieldDef& field = screen->fields[static_cast<std::size_t>(fieldIndex)];
  const int ofPage = fieldIndex - RangeOf(*screen, page).first;

  if (formType == 0) {
    for (const RangeRule& rule : kRangeRules) {
      if (rule.page != page || rule.fieldOfPage != ofPage || tk.MenuScreenFile != rule.file) continue;
      const std::optional<int> value = SetUpNumber(ctx, field);
      if (!value || *value < rule.low || *value > rule.high) {
        ShowMessage(tk, msg::kInvalidValue);
        return 0;
      }
    }
    const bool programDirectory =
        page == kProgramLinkPage && tk.MenuScreenFile == kProgramLinkFile &&
        std::find(std::begin(kProgramDirectoryFields), std::end(kProgramDirectoryFields), ofPage) !=
            std::end(kProgramDirectoryFields);
    if (programDirectory && ctx.FindProgramDirectory && ctx.records != nullptr &&
        EndOfText(ReadFieldText(*ctx.records, field)) == 0) {
      ctx.FindProgramDirectory(formType, fieldIndex);
      ShowField(tk, ctx, formType, page, fieldIndex);
    }
  }

  if (field.HasLabel("TO") && fieldIndex > 0 && ctx.records != nullptr) {
    std::string to = ReadFieldText(*ctx.records, field);
    std::string from = ReadFieldText(*ctx.records, screen->fields[static_cast<std::size_t>(fieldIndex) - 1]);
    CutTrailingBlanks(to);
    CutTrailingBlanks(from);
    if (!to.empty() && SameIgnoringCase(to, from)) {
      ShowMessage(tk, msg::kToDriveSameAsFrom);
      return 0;
    }
  }
  if (field.HasLabel("ZIP") && ctx.records != nullptr && !IsZipCode(ReadFieldText(*ctx.records, field))) {
    ShowMessage(tk, msg::kBadZipCode);
    return 0;
  }
  if (field.HasLabel("DIR") || field.HasLabel("TO")) {
    return CheckDirectory(tk, ctx, formType, page, fieldIndex, field);
  }
  return 1;
}

KeyCode RunInputScreen(Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int page, int startField) {
  ScreenFields* screen = ctx.screens != nullptr ? ctx.screens->ScreenFieldsOf(formType) : nullptr;
  if (screen == nullptr) return 0;
  const Navigator nav(*screen);
  const std::optional<int> start = nav.First(RangeOf(*screen, page));
  if (!start) return 0;
  const PageRange startRange = RangeOf(*screen, page);
  const bool startsElsewhere =
      startField >= startRange.first && startField < startRange.end && nav.Enterable(startField);
  int field = startsElsewhere ? startField : *start;
  int shownPage = page;
  while (true) {
    if (page != shownPage) {
      tk.CurrentAttr = tk.roles.AttrBlank;
      ClearRect(tk, kPageTop, 1, kPageBottom, platform::kScreenCols);
      ShowPageFields(tk, ctx, formType, page, true);
      shownPage = page;
    }
    const int result = EditField(tk, ctx, formType, field);
    const auto key = static_cast<KeyCode>(result < 0 ? -result : result);
    if (key == key::kF1 || key == key::kAltF1 || key == key::kAlt1) return key;
    if (CheckInputField(tk, ctx, formType, page, field) == 0) continue;
    if (result < 0) return key;
    const PageRange range = RangeOf(*screen, page);
    switch (key) {
      case key::kTab:
      case key::kEnter: {
        const auto [next, wrapped] = nav.Next(range, field);
        if (wrapped && ctx.FinishKey != 0) return ctx.FinishKey;
        field = next;
        break;
      }
      case key::kShiftTab:
      case key::kUp: field = nav.Previous(range, field); break;
      case key::kHome: field = nav.First(range).value_or(field); break;
      case key::kEnd: field = nav.Last(range).value_or(field); break;
      case key::kDown: field = nav.Down(range, field); break;
      case key::kPgDn:
      case key::kPgUp:
        if (const auto other = nav.PageWithField(page, key == key::kPgDn ? 1 : -1)) {
          page = *other;
          field = *nav.First(RangeOf(*screen, page));
        }
        break;
      default: break;
    }
  }
}

}  // namespace kelvra::ui
