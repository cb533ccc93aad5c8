#include "ui/page_fields.h"

#include <algorithm>
#include <cstdlib>

#include "ui/amount_text.h"
#include "ui/field_masks.h"
#include "ui/field_value.h"
#include "ui/screen_text.h"
#include "ui/text_helpers.h"
#include "ui/video.h"

namespace kelvra::ui {

namespace {

constexpr int kMarkerOffset = 3;

// Menu pages whose empty text fields show plainly, without underscores or punctuation.
struct PlainTextPage {
  std::string_view file;
  int page;
};
constexpr PlainTextPage kPlainTextPages[] = {{"FISCRN4.S93", 9}, {"FISCRN1.S93", 12}};

bool IsPlainTextPage(const Toolkit& tk, std::uint8_t formType, int page) {
  if (formType != 0) return false;
  return std::any_of(std::begin(kPlainTextPages), std::end(kPlainTextPages), [&](const PlainTextPage& p) {
    return p.page == page && tk.MenuScreenFile == p.file;
  });
}

std::string Fit(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Whole dollars and the point: cents dropped, the sign kept.
std::string WholeDollarText(std::int32_t value, std::size_t width) {
  std::string text = std::to_string(std::llabs(static_cast<long long>(value)) / 100) + ".";
  if (value < 0) text.insert(0, 1, '-');
  if (text.size() > width) return std::string(width, '*');
  return std::string(width - text.size(), ' ') + text;
}

std::string TextFieldDisplay(const Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int page,
                             const FieldDef& field, std::size_t width) {
  std::string text = Fit(ctx.records != nullptr ? ReadFieldText(*ctx.records, field) : std::string{}, width);
  if (width == 0 || text[0] != ' ' || IsPlainTextPage(tk, formType, page)) return text;
  // An entry still to be made: its empty end shows as underscores with the mask's punctuation.
  const FieldMask* mask = MaskOf(field);
  for (std::size_t i = static_cast<std::size_t>(EndOfText(text)); i < width; ++i) {
    text[i] = mask != nullptr && IsMarkPlace(*mask, static_cast<int>(i)) ? mask->mark : '_';
  }
  return text;
}

}  // namespace

std::string FieldDisplayText(const Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int page,
                             const FieldDef& field) {
  const std::size_t width = field.FieldLength;
  const int w = field.FieldLength;
  const char type = FieldTypeOf(field);
  if (type == 'A') return TextFieldDisplay(tk, ctx, formType, page, field, width);
  const std::int32_t value = ctx.records != nullptr ? ReadFieldNumber(*ctx.records, field) : 0;
  switch (type) {
    case '$':
    case '%': {
      if (value != 0) return FormatAmount(value, w, 2);
      const bool underscores = std::find(std::begin(kUnderscoreAmountForms), std::end(kUnderscoreAmountForms),
                                         formType) != std::end(kUnderscoreAmountForms);
      return std::string(width, underscores ? '_' : ' ');
    }
    case 'Z':
    case '@':
      if (value != 0) return FormatAmount(value, w, 2);
      return width >= 4 ? std::string(width - 4, ' ') + "0.00" : std::string("0.00").substr(4 - width);
    case 'X':
      return value != 0 ? WholeDollarText(value, width) : std::string(width, ' ');
    case 'B':
    case 'Y':
      return Fit(std::string(1, value == 0 ? ' ' : static_cast<char>(value)), width);
    case 'I':
      // A colour number's 0 is a colour (black), not an empty field.
      return value != 0 || field.HasLabel(kColourNumberMask) ? RightJustifiedInteger(value, w)
                                                              : std::string(width, '_');
    default:
      return FormatAmount(value, w, 0);
  }
}

void ShowField(Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int page, int fieldIndex) {
  ScreenFields* screen = ctx.screens != nullptr ? ctx.screens->ScreenFieldsOf(formType) : nullptr;
  if (screen == nullptr || fieldIndex < 0 || static_cast<std::size_t>(fieldIndex) >= screen->fields.size()) return;
  const FieldDef& field = screen->fields[static_cast<std::size_t>(fieldIndex)];
  const std::uint8_t state = ctx.StateOf(fieldIndex);
  tk.CurrentAttr = tk.roles.AttrBright;
  if (state >= 1 && state <= 127) {
    PutChar(tk, field.FieldRow, field.FieldCol - kMarkerOffset, '*');
  } else if ((state & kFieldOverridden) != 0) {
    PutChar(tk, field.FieldRow, field.FieldCol - kMarkerOffset, 'O');
  }
  tk.CurrentAttr = field.Highlighted() ? tk.roles.AttrHot : tk.roles.AttrField;
  PutString(tk, field.FieldRow, field.FieldCol, FieldDisplayText(tk, ctx, formType, page, field));
}

int ShowPageFields(Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int page, bool paintText) {
  if (paintText) PaintScreenText(tk, formType, page);
  ScreenFields* screen = ctx.screens != nullptr ? ctx.screens->ScreenFieldsOf(formType) : nullptr;
  if (screen == nullptr || page < 0 || page + 1 >= static_cast<int>(screen->pageFirstField.size())) return 0;
  const int first = screen->pageFirstField[static_cast<std::size_t>(page)];
  const int end = std::min<int>(screen->pageFirstField[static_cast<std::size_t>(page) + 1],
                                static_cast<int>(screen->fields.size()));
  for (int f = first; f < end; ++f) ShowField(tk, ctx, formType, page, f);
  return 1;
}

}  // namespace kelvra::ui
