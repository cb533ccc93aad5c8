/*
 * Holds a field just left to the rule its mask names and takes the follow-up action some forms
 * need. CheckFormField finds the field on its screen and passes it with the filing status to
 * MaskRefusal, which picks the rule by comparing the mask text. The rules read the stored value
 * from the value records, some write a default or uppercased text back, and they return a message
 * code rather than showing it. CheckFormField shows the message, and runs the form's action once
 * the value has been accepted.
 */
#include "entry/field_checks.h"

#include "core/return_dcn.h"
#include "forms/form_types.h"
#include "forms/w2_fields.h"
#include "forms/f2210_fields.h"
#include "forms/f8453_fields.h"

#include <algorithm>
#include <array>
#include <string>

#include "calc/form_lines.h"
#include "entry/date_field_rule.h"
#include "entry/editor_navigation.h"
#include "forms/f1040_fields.h"
#include "ui/entry_context.h"
#include "ui/field_value.h"
#include "ui/page_fields.h"
#include "ui/zip_code.h"

namespace kelvra::entry {

namespace {

// Form 2210's pages: the third field of the page shown is always enterable.
constexpr int kForm2210EnterableField = 2;

constexpr std::size_t kSsnLength = 11;
// What a Social Security number field may hold instead of a number, blank-padded to the
// field's width.
constexpr std::array<std::string_view, 10> kSsnWords = {
    "NRA        ", "DECEDENT   ", "REFUSED    ", "TAXEXEMPT  ", "EXEMPT     ",
    "UNABLE     ", "AMISH      ", "MENNONITE  ", "SSA205(c)  ", "See Stmt   "};
// Compared as a prefix, so whatever follows it in the field is accepted too.
constexpr std::string_view kSsnApplied = "APPLIED";

bool IsBlank(char c) { return c == ' ' || c == '\0'; }

// Changes a to z and leaves every other character, accented letters included, as it stands.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Uppercased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), Upper);
  return text;
}

// The value as text: a text field blank-padded to its length, a one-character field as that
// character; empty for numbers.
std::string ValueText(ui::ValueRecords& records, const ui::FieldDef& field) {
  switch (ui::FieldTypeOf(field)) {
    case 'A': {
      std::string text = ui::ReadFieldText(records, field);
      // Pads but never cuts: text already longer than the field keeps its full length.
      text.resize(std::max<std::size_t>(text.size(), field.FieldLength), ' ');
      return text;
    }
    case 'B':
    case 'Y': {
      const char c = static_cast<char>(ui::ReadFieldNumber(records, field));
      return std::string(1, c == '\0' ? ' ' : c);
    }
    default: return {};
  }
}

// Writes text back in the field's own form: whole for a text field, the first character's code for
// a one-character field. A field of another type is left alone, as is a one-character field given
// empty text.
void StoreText(ui::ValueRecords& records, const ui::FieldDef& field, const std::string& text) {
  const char type = ui::FieldTypeOf(field);
  if (type == 'A') {
    ui::WriteFieldText(records, field, text);
  } else if ((type == 'B' || type == 'Y') && !text.empty()) {
    ui::WriteFieldNumber(records, field, static_cast<unsigned char>(text.front()));
  }
}

char FirstOf(const std::string& text) { return text.empty() ? ' ' : text.front(); }

// "1-2" .. "1-7": the highest answer the field takes; 0 for any other mask.
char HighestChoice(std::string_view mask) {
  // The digit is returned as a character, so "1-4" gives '4' and can be compared directly with
  // what was typed. The 0 for other masks lets the caller's test fall through to the later rules.
  if (mask.size() == 3 && mask[0] == '1' && mask[1] == '-' && mask[2] >= '2' && mask[2] <= '7') return mask[2];
  return 0;
}

// Whose form it is: 1 the taxpayer, 2 the spouse; the spouse only on a joint return.
std::optional<ui::MessageCode> OwnerRefusal(ui::ValueRecords& records, const ui::FieldDef& field, char status,
                                            char highest) {
  const char c = FirstOf(ValueText(records, field));
  if (IsBlank(c)) {
    // A blank owner becomes the taxpayer in the stored record, so leaving the field empty still
    // changes the return.
    StoreText(records, field, "1");
    return std::nullopt;
  }
  if (c == '1') return std::nullopt;
  // The range is tested before the filing status. With highest '2', a '3' is an invalid value on
  // any return, while a '2' passes here and is then refused unless the status is '2'.
  if (c < '2' || c > highest) return ui::msg::kInvalidValue;
  if (status != kFilingJointly) return ui::msg::kNotFilingJoint;
  return std::nullopt;
}

// Cuts or pads the value to 11 characters, the width of 123-45-6789, because the words are matched
// whole, padding and letter case included. Anything else may hold digits, dashes and blanks;
// neither the number of digits nor the place of the dashes is tested here.
std::optional<ui::MessageCode> SsnRefusal(const std::string& value) {
  std::string text = value.substr(0, std::min(value.size(), kSsnLength));
  text.resize(kSsnLength, ' ');
  if (std::find(kSsnWords.begin(), kSsnWords.end(), text) != kSsnWords.end()) return std::nullopt;
  if (text.starts_with(kSsnApplied)) return std::nullopt;
  const std::string_view digits(text.data(), kSsnLength - 1);
  if (std::all_of(digits.begin(), digits.end(), IsBlank)) return std::nullopt;
  for (const char c : text) {
    if (!IsBlank(c) && c != '-' && (c < '0' || c > '9')) return ui::msg::kInvalidValue;
  }
  return std::nullopt;
}

// A 16-bit month or day number; below `limit` is accepted.
std::optional<ui::MessageCode> BelowRefusal(ui::ValueRecords& records, const ui::FieldDef& field, int limit) {
  // The unsigned 16-bit view turns a negative number into a large one, so -1 becomes 65535 and is
  // refused. Zero passes: a limit of 13 accepts 0 to 12.
  const auto value = static_cast<std::uint16_t>(ui::ReadFieldNumber(records, field));
  if (value < limit) return std::nullopt;
  return ui::msg::kInvalidValue;
}

// The field whose index is the page's first plus `offset`, when it is on that page.
ui::FieldDef* FieldOfPage(ui::ScreenFields& screen, int fieldIndex, int offset) {
  const int page = PageOfField(screen, fieldIndex);
  if (page == 0) return nullptr;
  // Pages count from 1 and index the first-field table directly. If a page starts at field 20,
  // offset 2 gives field 22, which is returned only if it exists and still lies on that page.
  const int at = screen.pageFirstField[static_cast<std::size_t>(page)] + offset;
  if (static_cast<std::size_t>(at) >= screen.fields.size() || PageOfField(screen, at) != page) return nullptr;
  return &screen.fields[static_cast<std::size_t>(at)];
}

// A W-2's wages changed: its parent line is figured again and the page shows the result.
void RefreshWages(core::System& sys, const std::function<void(core::System&, int)>& recalcChain) {
  // The chain is figured before the page is painted, so the fields show the new results. Without a
  // callback the page is just painted from the stored values.
  if (recalcChain) recalcChain(sys, sys.forms[forms::type::W2].CurrentCopy);
  if (sys.screens.MakeScreenCurrent(forms::type::W2) != 1) return;
  ui::EntryContext ctx;
  ctx.screens = &sys.screens;
  ctx.records = &sys.store;
  ctx.FieldState = sys.store.FieldStateOf(forms::type::W2);
  ui::ShowPageFields(sys.tk, ctx, forms::type::W2, 1, false);
}

}  // namespace

// Masks are matched exactly, letter case included, and an unknown one falls through to acceptance.
// Values are read from the records, so the edit must already be stored when this is called.
std::optional<ui::MessageCode> MaskRefusal(ui::ValueRecords& records, const ui::FieldDef& field, char filingStatus) {
  if (!field.FieldLabel) return std::nullopt;
  const std::string_view mask = *field.FieldLabel;
  if (mask == "EE") return OwnerRefusal(records, field, filingStatus, '2');
  if (mask == "YSJ") return OwnerRefusal(records, field, filingStatus, '3');
  if (mask == "mm") return BelowRefusal(records, field, 13);
  if (mask == "dd") return BelowRefusal(records, field, 32);
  if (mask == "MDY") return DateRefusal(ValueText(records, field));
  if (mask == "X") {
    const std::string value = Uppercased(ValueText(records, field));
    // The uppercased text is stored before it is judged, so a refused value has been changed as
    // well; the form editor puts the earlier bytes back after a refusal.
    StoreText(records, field, value);
    const char c = FirstOf(value);
    if (c == 'X' || c == '_' || IsBlank(c)) return std::nullopt;
    return ui::msg::kInvalidValue;
  }
  if (mask == "SorD") {
    const std::string value = Uppercased(ValueText(records, field));
    StoreText(records, field, value);
    const char c = FirstOf(value);
    if (c == 'S' || c == 'D' || IsBlank(c)) return std::nullopt;
    return ui::msg::kInvalidValue;
  }
  if (mask == "SSN") return SsnRefusal(ValueText(records, field));
  if (mask == "DT1") return DateNotBeforeRefusal(ValueText(records, field), kTaxYear, ui::msg::kDateBefore1993);
  // With a tax year of 93, DT1 is held to year 93 and DT2 to year 94.
  if (mask == "DT2") {
    return DateNotBeforeRefusal(ValueText(records, field), kTaxYear + 1, ui::msg::kDateBefore1994);
  }
  if (const char highest = HighestChoice(mask)) {
    // Unlike the checkbox masks, a numbered choice must be answered: a blank sorts below '1' and
    // is refused.
    const char c = FirstOf(ValueText(records, field));
    if (c >= '1' && c <= highest) return std::nullopt;
    return ui::msg::kInvalidValue;
  }
  if (mask == "ZIP") {
    if (ui::IsZipCode(ValueText(records, field))) return std::nullopt;
    return ui::msg::kBadZipCode;
  }
  if (mask == "YR") return YearRefusal(ValueText(records, field));
  if (mask == "MD") return MonthDayRefusal(ValueText(records, field));
  if (mask == "UP") StoreText(records, field, Uppercased(ValueText(records, field)));
  return std::nullopt;
}

char ReturnFilingStatus(core::System& sys) {
  // Form 1040A and 1040EZ keep their filing status where Form 1040 does.
  const auto c = static_cast<char>(calc::FormLines(sys, forms::type::F1040).Value(forms::f1040::FILING_STATUS));
  // A blank never equals the joint status, so owner fields then refuse the spouse.
  return c == '\0' ? ' ' : c;
}

int CheckFormField(core::System& sys, std::uint8_t formType, int fieldIndex,
                   const std::function<void(core::System&, int copyIndex)>& recalcChain) {
  ui::ScreenFields* screen = sys.screens.ScreenFieldsOf(formType);
  // With no screen or no such field there is nothing to judge, and accepting keeps the editor from
  // holding the cursor there.
  if (screen == nullptr || fieldIndex < 0 || static_cast<std::size_t>(fieldIndex) >= screen->fields.size()) {
    return 1;
  }
  // Runs before the mask is looked at, so leaving a field without a mask also clears the skip
  // flag. The flag is cleared in the screen's own definition and stays cleared for later
  // navigation.
  if (formType == forms::type::F2210) {
    if (ui::FieldDef* third = FieldOfPage(*screen, fieldIndex, kForm2210EnterableField)) {
      third->FieldCode = static_cast<std::uint8_t>(third->FieldCode & ~ui::kFieldSkipped);
    }
  }
  const ui::FieldDef field = screen->fields[static_cast<std::size_t>(fieldIndex)];
  if (!field.FieldLabel) return 1;
  if (const auto refusal = MaskRefusal(sys.store, field, ReturnFilingStatus(sys))) {
    ui::ShowMessage(sys.tk, *refusal);
    return 0;
  }
  // Neither "DCN" nor "wage" has a rule in MaskRefusal, so those fields are always accepted and
  // reach their action here.
  if (formType == forms::type::F8453 && field.HasLabel("DCN")) {
    core::SetReturnDcn(sys, ValueText(sys.store, field));
  } else if (formType == forms::type::W2 && field.HasLabel("wage")) {
    RefreshWages(sys, recalcChain);
  }
  return 1;
}

}  // namespace kelvra::entry
