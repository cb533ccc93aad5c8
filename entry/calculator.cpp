#include "entry/calculator.h"

#include <array>
#include <span>

#include "calc/rounding.h"
#include "entry/calculator_arithmetic.h"
#include "forms/fiscrn1_fields.h"
#include "platform/keyboard.h"
#include "ui/amount_text.h"
#include "ui/field_value.h"
#include "ui/input_screen.h"
#include "ui/key_bar.h"
#include "ui/key_codes.h"
#include "ui/key_labels.h"
#include "ui/messages.h"
#include "ui/page_fields.h"
#include "ui/video.h"

namespace kelvra::entry {

namespace {

namespace screen = forms::fiscrn1;

// The two Shift keys' bits of the shift state, which a key held when the calculator opened
// would otherwise leave set.
constexpr std::uint16_t kShiftKeys = 0x03;

constexpr int kTop = 8;
constexpr int kLeft = 27;
constexpr int kBottom = 20;
constexpr int kRight = 51;

// The calculator's own values behind its fields, bound to the menu fields while it runs.
constexpr std::uint8_t kCalculatorRecordId = 0x43;
constexpr std::uint16_t kMemoryAt = 0;
constexpr std::uint16_t kResultAt = 4;
constexpr std::uint16_t kOperatorAt = 8;
constexpr std::uint16_t kEntryAt = 10;
constexpr std::size_t kRecordBytes = 14;

constexpr ui::KeyCode kExitKeys[] = {ui::key::kEsc, '+', '-', '*', '=', '/', ui::key::kEnter,
                                     'C',           'c', 'E', 'e', 'M', 'm'};

bool StartsFromLine(char type) { return type == '$' || type == 'X' || type == 'Z'; }

struct CalculatorState {
  calc::Amount result = 0;
  calc::Amount returned = 0;  // what F9 hands back: the result of the last calculation
  calc::Amount entry = 0;     // the number typed, in cents; 0 shows as a blank entry
  char pending = '+';
  calc::Amount memory = 0;
};

class CalculatorRecord final : public ui::ValueRecords {
 public:
  std::span<std::uint8_t> Record(std::uint8_t id) override {
    return id == kCalculatorRecordId ? std::span<std::uint8_t>(bytes_) : std::span<std::uint8_t>{};
  }

 private:
  std::array<std::uint8_t, kRecordBytes> bytes_{};
};

// Binds the calculator's menu fields to its record while it runs and takes them off again at
// the end, however the run ends.
class FieldBinding {
 public:
  explicit FieldBinding(ui::ScreenFields& menus) : menus_(menus) {}
  ~FieldBinding() {
    for (const auto& [field, at] : kPlaces) Field(field).FieldValue = {};
  }
  FieldBinding(const FieldBinding&) = delete;
  FieldBinding& operator=(const FieldBinding&) = delete;

  void Bind() {
    for (const auto& [field, at] : kPlaces) Field(field).FieldValue = {kCalculatorRecordId, at};
  }
  ui::FieldDef& Field(screen::Field f) { return menus_.fields[f]; }

  static bool Fits(const ui::ScreenFields& menus) {
    return menus.fields.size() > screen::ENTRY &&
           menus.pageFirstField[kCalculatorPage] <= screen::MEMORY &&
           menus.pageFirstField[kCalculatorPage + 1] > screen::ENTRY;
  }

 private:
  struct Place {
    screen::Field field;
    std::uint16_t at;
  };
  static constexpr Place kPlaces[] = {
      {screen::MEMORY, kMemoryAt}, {screen::RESULT, kResultAt}, {screen::OPERATOR, kOperatorAt},
      {screen::ENTRY, kEntryAt}};
  ui::ScreenFields& menus_;
};

// Num Lock on and the Shift bits off while the calculator runs; the shift state as it was
// afterwards.
class NumLockOn {
 public:
  explicit NumLockOn(platform::Keyboard& keyboard) : keyboard_(keyboard), saved_(keyboard.ShiftState()) {
    keyboard_.SetShiftState(static_cast<std::uint16_t>((saved_ & ~kShiftKeys) | platform::kShiftNumLock));
  }
  ~NumLockOn() { keyboard_.SetShiftState(saved_); }
  NumLockOn(const NumLockOn&) = delete;
  NumLockOn& operator=(const NumLockOn&) = delete;

 private:
  platform::Keyboard& keyboard_;
  std::uint16_t saved_;
};

void SetKeys(ui::Toolkit& tk) {
  ui::ResetKeySet(tk);
  tk.KeyAssignment[3] = ui::label::kClearMemory;   // F4
  tk.KeyAssignment[4] = ui::label::kMemoryMinus;   // F5
  tk.KeyAssignment[5] = ui::label::kRecallMemory;  // F6
  tk.KeyAssignment[8] = ui::label::kSaveReturn;    // F9
  tk.KeyAssignment[9] = ui::label::kNoSave;        // F10
  std::size_t slot = 0;
  for (const ui::KeyCode key : kExitKeys) tk.ExitKeyList[slot++] = key;
  tk.PagingAllowed = 0;
}

// Memory sums have no limit of their own; they are held within 32 bits.
calc::Amount Sum(calc::Amount a, calc::Amount b) {
  return calc::ToAmount(static_cast<double>(a) + static_cast<double>(b));
}

// Applies the pending operator to the result and the entry; a value beyond the limits is
// refused with the message and the result kept. The entry is blanked either way.
void Calculate(ui::Toolkit& tk, CalculatorState& s) {
  if (const auto r = ApplyCalculatorOperator(s.result, s.pending, s.entry)) {
    s.result = *r;
  } else {
    ui::ShowMessage(tk, ui::msg::kCalculatorLimit);
  }
  s.returned = s.result;
  s.entry = 0;
}

}  // namespace

std::optional<calc::Amount> RunCalculator(ui::Toolkit& tk, const ui::EntryContext& editor, std::uint8_t formType,
                                          int fieldIndex) {
  ui::ScreenFields* menus = editor.screens != nullptr ? editor.screens->ScreenFieldsOf(0) : nullptr;
  if (menus == nullptr || !FieldBinding::Fits(*menus)) return std::nullopt;

  CalculatorState s;
  if (ui::ScreenFields* form = editor.screens->ScreenFieldsOf(formType);
      form != nullptr && editor.records != nullptr && fieldIndex >= 0 &&
      static_cast<std::size_t>(fieldIndex) < form->fields.size()) {
    const ui::FieldDef& line = form->fields[static_cast<std::size_t>(fieldIndex)];
    if (StartsFromLine(ui::FieldTypeOf(line))) {
      s.returned = ui::ReadFieldNumber(*editor.records, line);
      s.entry = s.returned;
    }
  }

  const NumLockOn numLock(tk.keyboard);
  CalculatorRecord record;
  FieldBinding binding(*menus);
  ui::EntryContext ctx;
  ctx.screens = editor.screens;
  ctx.records = &record;
  ctx.AutoAdvance = editor.AutoAdvance;
  ctx.RoundToDollars = 'N';  // the entry is a plain number, never a line to round

  SetKeys(tk);
  ui::ShowKeyBar(tk);
  tk.CurrentAttr = tk.roles.AttrMenu;
  ui::ClearRect(tk, kTop, kLeft, kBottom, kRight);
  bool paintText = true;
  while (true) {
    binding.Bind();
    ui::WriteFieldNumber(record, binding.Field(screen::MEMORY), ui::StoredAmount(s.memory));
    ui::WriteFieldNumber(record, binding.Field(screen::RESULT), ui::StoredAmount(s.result));
    ui::WriteFieldNumber(record, binding.Field(screen::OPERATOR), s.pending);
    ui::WriteFieldNumber(record, binding.Field(screen::ENTRY), ui::StoredAmount(s.entry));
    ui::ShowPageFields(tk, ctx, 0, kCalculatorPage, paintText);
    paintText = false;
    const ui::KeyCode key = ui::RunInputScreen(tk, ctx, 0, kCalculatorPage);
    s.entry = ui::ReadFieldNumber(record, binding.Field(screen::ENTRY));
    switch (key) {
      case '+':
      case '-':
      case '*':
      case '/':
        Calculate(tk, s);
        s.pending = static_cast<char>(key);
        break;
      case ui::key::kEnter:
      case '=':
        Calculate(tk, s);
        s.pending = '+';
        break;
      case 'C':
      case 'c':
        s.result = 0;
        s.memory = 0;
        s.entry = 0;
        break;
      case 'E':
      case 'e': s.entry = 0; break;
      case 'M':
      case 'm':
        s.memory = Sum(s.memory, s.result);
        s.result = 0;
        break;
      case ui::key::kF4: s.memory = 0; break;
      case ui::key::kF5:
        s.memory = Sum(s.memory, -s.result);
        s.result = 0;
        break;
      case ui::key::kF6: s.entry = s.memory; break;
      case ui::key::kF9: return calc::RoundAmount(s.returned, editor.RoundToDollars);
      case ui::key::kF10:
      case ui::key::kEsc:
      case 0:  // no field to enter: nothing to calculate with
        return std::nullopt;
      default: break;
    }
  }
}

int PasteCalculatorResult(ui::ValueRecords& records, const ui::FieldDef& field, calc::Amount value) {
  constexpr calc::Amount kCentsPerDollar = 100;
  const char type = ui::FieldTypeOf(field);
  if (StartsFromLine(type)) {
    ui::WriteFieldNumber(records, field, ui::StoredAmount(value));
  } else if (type == 'N') {
    ui::WriteFieldNumber(records, field, ui::StoredAmount(value / kCentsPerDollar));
  } else {
    return 0;
  }
  return 1;
}

}  // namespace kelvra::entry
