#include "ui/field_editor.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "ui/amount_text.h"
#include "ui/field_masks.h"
#include "ui/field_value.h"
#include "ui/key_input.h"
#include "ui/messages.h"
#include "ui/text_helpers.h"
#include "ui/video.h"

namespace kelvra::ui {

namespace {

constexpr int kInsertRow = 24;
constexpr int kInsertColumn = 65;
constexpr int kWideStep = 5;

bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

bool IsAmountType(char type) {
  return type == '$' || type == '%' || type == 'Z' || type == '@' || type == 'X';
}

bool Accepts(char type, KeyCode key) {
  switch (type) {
    case 'A':
    case 'B': return true;
    case 'Y': return key == 'Y' || key == 'y' || key == 'N' || key == 'n' || key == ' ';
    case 'I':
    case 'N': return IsDigit(static_cast<std::uint8_t>(key));
    case '%':
    case '@': return IsDigit(static_cast<std::uint8_t>(key)) || key == '.';
    default: return IsDigit(static_cast<std::uint8_t>(key)) || key == '$' || key == '.' || key == '-';
  }
}

void ShowInsertIndicator(Toolkit& tk) {
  tk.CurrentAttr = tk.InsertMode != 0 ? tk.roles.AttrStatus : tk.roles.AttrBlank;
  PutString(tk, kInsertRow, kInsertColumn, tk.InsertMode != 0 ? "INS" : "   ");
}

// The field with a blank on either side, where the row has room for it: a field in the first
// or the last columns goes without (a cell past column 80 would be the next row's first).
void DrawField(Toolkit& tk, const FieldDef& field, const std::string& buffer, std::uint8_t attr) {
  tk.CurrentAttr = attr;
  if (field.FieldCol > 1) PutChar(tk, field.FieldRow, field.FieldCol - 1, ' ');
  PutString(tk, field.FieldRow, field.FieldCol, buffer);
  const int after = field.FieldCol + field.FieldLength;
  if (after <= platform::kScreenCols) PutChar(tk, field.FieldRow, after, ' ');
}

// Blanks the trailing run of characters in set, keeping position 0 when keepFirst.
void BlankTrailing(std::string& text, std::string_view set, bool keepFirst) {
  const std::size_t stop = keepFirst ? 1 : 0;
  for (std::size_t i = text.size(); i > stop && set.find(text[i - 1]) != std::string_view::npos; --i) {
    text[i - 1] = ' ';
  }
}

// The leading integer of a text, as the C library reads one: blanks, a sign, digits. The
// digits stop counting far beyond any stored whole number, so nothing wraps.
std::int64_t DecimalValue(std::string_view text) {
  constexpr std::int64_t kFarBeyond = std::int64_t{1} << 40;
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos) return 0;
  bool negative = false;
  if (text[at] == '-' || text[at] == '+') negative = text[at++] == '-';
  std::int64_t v = 0;
  for (; at < text.size() && IsDigit(static_cast<std::uint8_t>(text[at])); ++at) {
    if (v < kFarBeyond) v = 10 * v + (text[at] - '0');
  }
  return negative ? -v : v;
}

// Writes the edited text into the field's value; false, with nothing written, for a number that
// does not fit the field's stored value.
bool StoreBuffer(EntryContext& ctx, const FieldDef& field, std::string& buffer) {
  const char type = FieldTypeOf(field);
  if (IsAmountType(type)) {
    NormalizeAmountText(buffer, type, ctx.RoundToDollars);
  } else if (type == 'A') {
    BlankTrailing(buffer, "_ -/", false);
  } else if (type == 'I') {
    BlankTrailing(buffer, "_ ", true);
    RightJustify(buffer);
  } else if (type == 'N') {
    RightJustify(buffer);
  }
  std::int32_t number = 0;
  if (type == 'I') {
    const std::int64_t whole = DecimalValue(buffer);
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max()) {
      return false;
    }
    number = static_cast<std::int16_t>(whole);
  } else if (type != 'A' && type != 'B' && type != 'Y') {
    const std::optional<std::int32_t> amount = ParseStoredAmount(buffer, type);
    if (!amount) return false;
    number = *amount;
  }
  if (ctx.records == nullptr) return true;
  ValueRecords& records = *ctx.records;
  switch (type) {
    case 'A': WriteFieldText(records, field, buffer); break;
    case 'B':
    case 'Y': WriteFieldNumber(records, field, buffer.empty() ? 0 : static_cast<std::uint8_t>(buffer[0])); break;
    default: WriteFieldNumber(records, field, number); break;
  }
  return true;
}

// One field's editing session: the buffer, the cursor and what ended it.
class FieldEdit {
 public:
  FieldEdit(Toolkit& tk, EntryContext& ctx, const FieldDef& field, std::uint8_t state)
      : tk_(tk), ctx_(ctx), field_(field), type_(FieldTypeOf(field)), mask_(MaskOf(field)),
        width_(field.FieldLength), locked_(state >= 1 && state <= 127) {
    buffer_.resize(static_cast<std::size_t>(width_));
    for (int i = 0; i < width_; ++i) {
      buffer_[static_cast<std::size_t>(i)] =
          static_cast<char>(tk.Screen().At(field.FieldRow, field.FieldCol + i).ch);
    }
    shown_ = buffer_;
  }

  int Run() {
    ShowCursor(tk_);
    const std::uint8_t editAttr = field_.Highlighted() ? tk_.roles.AttrSelect : tk_.roles.AttrKeyLabel;
    while (!done_) {
      if (width_ > 0) {
        DrawField(tk_, field_, buffer_, editAttr);
        SetCursor(tk_, field_.FieldRow, field_.FieldCol + cursor_);
      }
      const KeyCode key = ReadKey(tk_);
      const KeyClass keyClass = ClassifyKey(tk_, key, width_);
      const bool firstKey = firstKey_;
      firstKey_ = false;
      if (keyClass == kExitKey) {
        Finish(-static_cast<int>(key));
      } else if (keyClass == kNavigationKey) {
        Finish(key);
      } else if (locked_) {
        ShowMessage(tk_, msg::kSupportingFormPresent);
      } else if (width_ == 0) {
        // Nothing to type into.
      } else if (keyClass != kOtherKey) {
        if (Accepts(type_, key)) {
          Type(static_cast<char>(key), firstKey);
        } else {
          tk_.console.Beep();
        }
      } else {
        EditKey(key);
      }
    }
    if (changed_) {
      if (StoreBuffer(ctx_, field_, buffer_)) {
        if (ctx_.ReturnUnchanged != nullptr) *ctx_.ReturnUnchanged = 0;
      } else {
        // Refused: the field keeps the value it had.
        ShowMessage(tk_, msg::kAmountTooLarge);
        buffer_ = shown_;
      }
    }
    if (width_ > 0) DrawField(tk_, field_, buffer_, field_.Highlighted() ? tk_.roles.AttrHot : tk_.roles.AttrField);
    HideCursor(tk_);
    return result_;
  }

 private:
  char& At(int i) { return buffer_[static_cast<std::size_t>(i)]; }
  int Last() const { return width_ - 1; }

  void Finish(int result) {
    result_ = result;
    done_ = true;
  }

  void EditKey(KeyCode key) {
    const bool wide = width_ >= kWideFieldWidth;
    switch (key) {
      case key::kBackspace:
        cursor_ = std::max(cursor_ - 1, 0);
        At(cursor_) = ' ';
        break;
      case key::kLeft: cursor_ = std::max(cursor_ - 1, 0); break;
      case key::kRight: cursor_ = std::min(cursor_ + 1, Last()); break;
      case key::kIns:
        tk_.InsertMode = tk_.InsertMode != 0 ? 0 : 1;
        ShowInsertIndicator(tk_);
        break;
      case key::kDel:
        buffer_.erase(static_cast<std::size_t>(cursor_), 1);
        buffer_.push_back(' ');
        break;
      case key::kCtrlEnd:
        std::fill(buffer_.begin() + cursor_, buffer_.end(), ' ');
        break;
      default:
        if (!wide || !WideFieldKey(key)) {
          tk_.console.Beep();
          return;
        }
        break;
    }
    changed_ = true;
  }

  // Tab, Shift-Tab, Home and End move within a wide field; Tab and Shift-Tab leave it when
  // they run off its end or start.
  bool WideFieldKey(KeyCode key) {
    switch (key) {
      case key::kTab:
        cursor_ += kWideStep;
        if (cursor_ >= width_) {
          cursor_ = Last();
          Finish(key::kTab);
        }
        return true;
      case key::kShiftTab:
        cursor_ -= kWideStep;
        if (cursor_ < 0) {
          cursor_ = 0;
          Finish(key::kShiftTab);
        }
        return true;
      case key::kHome: cursor_ = 0; return true;
      case key::kEnd: cursor_ = std::min(EndOfText(buffer_), Last()); return true;
      default: return false;
    }
  }

  // `firstKey`: no other key came before it in this edit.
  void Type(char ch, bool firstKey) {
    changed_ = true;
    if (type_ == 'Y') ch = static_cast<char>(ch == 'y' ? 'Y' : ch == 'n' ? 'N' : ch);
    const bool replaceWhole = firstKey && ctx_.ReplaceOnFirstKey == 'Y';
    if (cursor_ == 0 && (width_ < kWideFieldWidth || replaceWhole)) {
      std::fill(buffer_.begin(), buffer_.end(), ' ');
      tk_.InsertMode = 0;
      ShowInsertIndicator(tk_);
    }
    // The mask punctuates digits only: a text that starts with anything else is free.
    const char first = cursor_ == 0 ? ch : At(0);
    const bool punctuate = mask_ != nullptr && IsDigit(static_cast<std::uint8_t>(first));
    if (punctuate && mask_->dropped.find(ch) != std::string_view::npos) return;
    if (tk_.InsertMode != 0) {
      buffer_.insert(static_cast<std::size_t>(cursor_), 1, ch);
      buffer_.pop_back();
    } else {
      At(cursor_) = ch;
    }
    if (punctuate && IsMarkPlace(*mask_, cursor_ + 1) && cursor_ < Last()) {
      ++cursor_;
      At(cursor_) = mask_->mark;
    }
    if (cursor_ == Last() && ctx_.AutoAdvance == 'Y') {
      Finish(key::kTab);
    } else {
      cursor_ = std::min(cursor_ + 1, Last());
    }
  }

  bool firstKey_ = true;  // no key read yet
  Toolkit& tk_;
  EntryContext& ctx_;
  const FieldDef& field_;
  const char type_;
  const FieldMask* const mask_;
  const int width_;
  const bool locked_;
  std::string buffer_;
  std::string shown_;  // the field's text when the edit began
  int cursor_ = 0;
  bool changed_ = false;
  bool done_ = false;
  int result_ = 0;
};

}  // namespace

int EditField(Toolkit& tk, EntryContext& ctx, std::uint8_t formType, int fieldIndex) {
  ScreenFields* screen = ctx.screens != nullptr ? ctx.screens->ScreenFieldsOf(formType) : nullptr;
  if (screen == nullptr || fieldIndex < 0 || static_cast<std::size_t>(fieldIndex) >= screen->fields.size()) {
    return 0;
  }
  const FieldDef& field = screen->fields[static_cast<std::size_t>(fieldIndex)];
  return FieldEdit(tk, ctx, field, ctx.StateOf(fieldIndex)).Run();
}

}  // namespace kelvra::ui
