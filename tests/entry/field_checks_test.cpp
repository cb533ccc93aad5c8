// The checks of a form field as it is left: the date rule on its own, each mask's rule on a
// stored value, and the checks as the editor runs them on a whole System.
#include "entry/field_checks.h"

#include <gtest/gtest.h>

#include "core/return_dcn.h"

#include <optional>
#include <string>
#include <vector>

#include "entry/date_field_rule.h"
#include "forms/f1040_fields.h"
#include "tests/entry/editor_fixture.h"
#include "ui/field_value.h"

namespace kelvra::entry {
namespace {

using ui::MessageCode;
namespace msg = ui::msg;

// Judges field values at three depths, each needing more of the program than the one before. Dates
// go as plain text to the date rules; masks run on a field bound to a small byte record, where the
// value left behind counts as much as the verdict; last, CheckFormField runs on a System with
// made-up forms, where a check also reads the main form or changes other state. The first two
// answer with an optional message code, empty for an accepted value, while CheckFormField answers
// 1 or 0 and puts its message on the screen.
constexpr std::optional<MessageCode> kAccepted = std::nullopt;

// The mask selects the rule in DateCheck, and the text is eight places wide, padded with blanks
// where the entry is shorter.
struct DateCase {
  std::string mask;
  std::string text;
  std::optional<MessageCode> refusal;
};

// DT1 and DT2 add an earliest year to the plain date rule: with the tax year 1993, DT1 refuses
// 12/31/92 and takes 01/01/93, and DT2 starts a year later. A mask that is neither, a misspelt one
// included, falls through to the plain rule, so a typing slip in the table shows up only where the
// limit matters.
std::optional<MessageCode> DateCheck(const DateCase& c) {
  if (c.mask == "DT1") return DateNotBeforeRefusal(c.text, kTaxYear, msg::kDateBefore1993);
  if (c.mask == "DT2") return DateNotBeforeRefusal(c.text, kTaxYear + 1, msg::kDateBefore1994);
  return DateRefusal(c.text);
}

TEST(DateFieldRule, DatesAndTheirStandIns) {
  // The rows fix which message wins. A month outside 1 to 12 or a day outside 1 to 31 is a format
  // error, so 04/32/93 gets kBadDateFormat, while 04/31/93 passes that step and fails on the
  // length of April. Year 00 is a format error too, but 01 is read as a year before 1993, not as
  // 2001.
  const std::vector<DateCase> cases = {
      {"MDY", "04/15/94", kAccepted},
      {"MDY", "04-15-94", kAccepted},  // any separators
      {"MDY", "VARIOUS ", kAccepted},
      {"MDY", "See Stmt", kAccepted},
      {"MDY", "        ", kAccepted},
      {"MDY", std::string(8, '\0'), kAccepted},
      {"MDY", "12/31/99", kAccepted},
      {"MDY", "02/28/93", kAccepted},
      {"MDY", "02/29/92", kAccepted},  // a leap year
      {"MDY", "02/29/93", msg::kNoSuchDate},
      {"MDY", "02/30/93", msg::kNoSuchDate},
      {"MDY", "02/31/93", msg::kNoSuchDate},
      {"MDY", "04/31/93", msg::kNoSuchDate},
      {"MDY", "06/31/93", msg::kNoSuchDate},
      {"MDY", "09/31/93", msg::kNoSuchDate},
      {"MDY", "11/31/93", msg::kNoSuchDate},
      {"MDY", "12/31/93", kAccepted},
      {"MDY", "01-31-93", kAccepted},
      {"MDY", "4/15/93 ", msg::kBadDateFormat},  // two digits each, not 04-05-03
      {"MDY", "04/1x/93", msg::kBadDateFormat},
      {"MDY", "13/01/93", msg::kBadDateFormat},
      {"MDY", "00/01/93", msg::kBadDateFormat},
      {"MDY", "04/32/93", msg::kBadDateFormat},
      {"MDY", "04/00/93", msg::kBadDateFormat},
      {"MDY", "04/15/00", msg::kBadDateFormat},
      {"MDY", " 4/15/93", msg::kBadDateFormat},  // a leading blank
      {"MDY", "04/15/  ", msg::kBadDateFormat},
      {"MDY", "1993    ", msg::kBadDateFormat},  // digits are not free text
      {"DT1", "12/31/92", msg::kDateBefore1993},
      {"DT1", "01/01/93", kAccepted},
      {"DT1", "01/01/01", msg::kDateBefore1993},
      {"DT1", "13/01/92", msg::kBadDateFormat},  // the format is judged first
      {"DT1", "See Stmt", kAccepted},
      {"DT1", "        ", kAccepted},
      {"DT2", "12/31/93", msg::kDateBefore1994},
      {"DT2", "01/01/94", kAccepted},
      {"DT2", "VARIOUS ", kAccepted},
      {"DT2", "02/29/96", kAccepted},
      {"DT2", "02/29/94", msg::kNoSuchDate},
  };
  for (const DateCase& c : cases) EXPECT_EQ(DateCheck(c), c.refusal) << c.mask << " '" << c.text << "'";
}

// One record of value bytes; every field of a case is bound at its start.
class Values final : public ui::ValueRecords {
 public:
  // Id 1 has to match the record number that MaskedField puts in FieldValue; another id gets an
  // empty span. The span points into bytes, so the vector must not be resized while a span is in
  // use.
  std::span<std::uint8_t> Record(std::uint8_t id) override {
    return id == 1 ? std::span<std::uint8_t>(bytes) : std::span<std::uint8_t>{};
  }
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(32, 0);
};

ui::FieldDef MaskedField(char type, int length, std::optional<std::string> mask) {
  constexpr std::string_view kClasses = "ABYIN$%Z@";
  ui::FieldDef field;
  field.FieldCode = static_cast<std::uint8_t>(kClasses.find(type));
  field.FieldLength = static_cast<std::uint8_t>(length);
  field.FieldLabel = std::move(mask);
  field.FieldValue = {1, 0};
  return field;
}

struct MaskCase {
  std::optional<std::string> mask;
  char type;       // 'B' one character, 'A' text, 'I' a 16-bit number
  std::string value;  // the character or text stored; for 'I' the number
  char filingStatus;
  std::optional<MessageCode> refusal;
  // Text is compared at the full width of the field, so a short value needs its trailing blanks
  // here: 12345 in eleven places ends in six of them.
  std::string after;  // what the field holds afterwards
  int length = 11;    // the width of a text field
};

// A mask can change the value as well as judge it, so both are compared. EE and YSJ turn a blank
// into 1, and X, SorD and UP store capitals. For EE and YSJ a digit outside the mask's range is
// kInvalidValue even on a joint return, while one within it that needs a spouse is kNotFilingJoint
// when the status is not 2: YSJ refuses 4 under status 2 with the first message and 3 under status
// 4 with the second.
TEST(MaskRefusal, EachMaskOnItsValue) {
  const std::string ssn = "123-45-6789";
  const std::vector<MaskCase> cases = {
      {std::nullopt, 'B', "?", '1', kAccepted, "?"},
      {"EE", 'B', " ", '1', kAccepted, "1"},
      {"EE", 'B', std::string(1, '\0'), '1', kAccepted, "1"},
      {"EE", 'B', "1", '1', kAccepted, "1"},
      {"EE", 'B', "2", '2', kAccepted, "2"},
      {"EE", 'B', "2", '1', msg::kNotFilingJoint, "2"},
      {"EE", 'B', "3", '2', msg::kInvalidValue, "3"},
      {"YSJ", 'B', " ", '1', kAccepted, "1"},
      {"YSJ", 'B', "3", '2', kAccepted, "3"},
      {"YSJ", 'B', "3", '4', msg::kNotFilingJoint, "3"},
      {"YSJ", 'B', "2", '1', msg::kNotFilingJoint, "2"},
      {"YSJ", 'B', "4", '2', msg::kInvalidValue, "4"},
      {"mm", 'I', "12", '1', kAccepted, "12"},
      {"mm", 'I', "13", '1', msg::kInvalidValue, "13"},
      {"dd", 'I', "31", '1', kAccepted, "31"},
      {"dd", 'I', "32", '1', msg::kInvalidValue, "32"},
      {"X", 'B', "x", '1', kAccepted, "X"},
      {"X", 'B', "_", '1', kAccepted, "_"},
      {"X", 'B', " ", '1', kAccepted, " "},
      {"X", 'B', "y", '1', msg::kInvalidValue, "Y"},  // uppercased even when refused
      {"SorD", 'B', "d", '1', kAccepted, "D"},
      {"SorD", 'B', " ", '1', kAccepted, " "},
      {"SorD", 'B', "x", '1', msg::kInvalidValue, "X"},
      {"SSN", 'A', ssn, '1', kAccepted, ssn},
      {"SSN", 'A', "DECEDENT", '1', kAccepted, "DECEDENT   "},
      {"SSN", 'A', "See Stmt", '1', kAccepted, "See Stmt   "},
      {"SSN", 'A', "APPLIED 4/1", '1', kAccepted, "APPLIED 4/1"},
      {"SSN", 'A', "", '1', kAccepted, std::string(11, ' ')},
      {"SSN", 'A', "123-45-678X", '1', msg::kInvalidValue, "123-45-678X"},
      {"SSN", 'A', "decedent", '1', msg::kInvalidValue, "decedent   "},  // the words are exact
      {"1-4", 'B', "1", '1', kAccepted, "1"},
      {"1-4", 'B', "4", '1', kAccepted, "4"},
      {"1-4", 'B', "5", '1', msg::kInvalidValue, "5"},
      {"1-4", 'B', " ", '1', msg::kInvalidValue, " "},
      {"1-4", 'B', "0", '1', msg::kInvalidValue, "0"},
      {"1-7", 'B', "7", '1', kAccepted, "7"},
      {"UP", 'A', "main st", '1', kAccepted, "MAIN ST    "},
      {"EID", 'A', "12-3456789", '1', kAccepted, "12-3456789 "},  // no rule of its own
      {"ZIP", 'A', "12345", '1', kAccepted, "12345      "},
      {"ZIP", 'A', "12345-6789", '1', kAccepted, "12345-6789 "},
      {"ZIP", 'A', "123456789", '1', kAccepted, "123456789  "},
      {"ZIP", 'A', "", '1', kAccepted, std::string(11, ' ')},
      {"ZIP", 'A', "1234O", '1', msg::kBadZipCode, "1234O      "},
      {"ZIP", 'A', "ABCDE", '1', msg::kBadZipCode, "ABCDE      "},
      {"ZIP", 'A', "1234", '1', msg::kBadZipCode, "1234       "},
      {"ZIP", 'A', "12345-678", '1', msg::kBadZipCode, "12345-678  "},
      {"ZIP", 'A', "1234-56789", '1', msg::kBadZipCode, "1234-56789 "},
      {"ZIP", 'A', " 12345", '1', msg::kBadZipCode, " 12345     "},
      {"MD", 'A', "07-01", '1', kAccepted, "07-01      "},
      {"MD", 'A', "06/30", '1', kAccepted, "06/30      "},
      {"MD", 'A', "", '1', kAccepted, std::string(11, ' ')},
      {"MD", 'A', "02-29", '1', msg::kNoSuchDate, "02-29      "},
      {"MD", 'A', "13-01", '1', msg::kBadMonthDay, "13-01      "},
      {"MD", 'A', "JUL 1", '1', msg::kBadMonthDay, "JUL 1      "},
      {"MD", 'A', "0701", '1', msg::kBadMonthDay, "0701       "},
      // A year field is two places wide: both must be digits.
      {"YR", 'A', "85", '1', kAccepted, "85", 2},
      {"YR", 'A', "", '1', kAccepted, "  ", 2},
      {"YR", 'A', "8", '1', msg::kYearDigits, "8 ", 2},
      {"YR", 'A', " 5", '1', msg::kYearDigits, " 5", 2},
      {"YR", 'A', "8O", '1', msg::kYearDigits, "8O", 2},
  };
  for (const MaskCase& c : cases) {
    // A fresh record for each row, so that a value rewritten by one mask cannot reach the next.
    Values values;
    const ui::FieldDef field = MaskedField(c.type, c.type == 'A' ? c.length : 1, c.mask);
    if (c.type == 'A') {
      ui::WriteFieldText(values, field, c.value);
    } else if (c.type == 'I') {
      ui::WriteFieldNumber(values, field, std::stoi(c.value));
    } else {
      // The character is stored as its code, going through unsigned char so that it cannot turn
      // negative. A row of this type needs at least one character, since front() has no meaning on
      // an empty string.
      ui::WriteFieldNumber(values, field, static_cast<unsigned char>(c.value.front()));
    }
    const std::string label = c.mask.value_or("(none)") + " '" + c.value + "' status " + c.filingStatus;
    // This call may rewrite the record, so the value has to be read back after it, not before.
    EXPECT_EQ(MaskRefusal(values, field, c.filingStatus), c.refusal) << label;
    std::string after;
    if (c.type == 'A') {
      after = ui::ReadFieldText(values, field);
    } else if (c.type == 'I') {
      after = std::to_string(ui::ReadFieldNumber(values, field));
    } else {
      const auto ch = static_cast<char>(ui::ReadFieldNumber(values, field));
      // A zero byte is shown as a blank, so the table cannot tell the two apart in what a
      // one-character field holds afterwards.
      after = std::string(1, ch == '\0' ? ' ' : ch);
    }
    EXPECT_EQ(after, c.after) << label;
  }
}

}  // namespace
}  // namespace kelvra::entry

namespace kelvra::entry {
namespace {

using core::testing::FieldItem;
using core::testing::PageBreak;

// A return whose main form has its filing status at the place Form 1040 keeps it, a
// Form 1099-R whose first field says whose form it is, the declaration form with its
// control number, and Form 2210 whose pages hide their third field until a field is left.
class CheckFormFieldTest : public core::testing::FormStoreTest {
 protected:
  static constexpr std::uint8_t k1099R = 44;
  static constexpr std::uint8_t kDeclaration = 5;
  static constexpr std::uint8_t k2210 = 17;
  // Or-ed into the width of a field item to hide the field: 10 with this bit is 138, and the field
  // starts out skipped.
  static constexpr int kSkipped = 0x80;

  CheckFormFieldTest() {
    // Field indexes run on across the pages: page 1 has 0 to 2 and page 2 has 3 to 5, so the
    // hidden third fields are 2 and 5.
    const std::string f2210 = PageBreak(1) + FieldItem(3, 10, core::testing::kAmountKind, 10) +
                              FieldItem(4, 10, core::testing::kAmountKind, 10) +
                              FieldItem(5, 10, core::testing::kAmountKind, 10 | kSkipped) + PageBreak(2) +
                              FieldItem(3, 10, core::testing::kAmountKind, 10) +
                              FieldItem(4, 10, core::testing::kAmountKind, 10) +
                              FieldItem(5, 10, core::testing::kAmountKind, 10 | kSkipped) + "~";
    places_[kDeclaration] = {{0, 6, 'A'}};
    sys.store.places[kDeclaration] = places_[kDeclaration];
    PutForms({{1, core::testing::AmountScreen(240)},
              {k1099R, PageBreak(1) + FieldItem(3, 70, 1, 1, 0, "EE") + "~"},
              {kDeclaration, PageBreak(1) + FieldItem(3, 10, core::testing::kTextKind, 5, 0, "DCN") + "~"},
              {k2210, f2210}});
    sys.screens.CurrentScreenType = 0;
    // A constructor cannot use the ASSERT macros, which return from the function they stand in, so
    // a failure here is reported and the test still runs.
    EXPECT_EQ(sys.screens.MakeScreenCurrent(1), 1);
  }

  // Leaves the main form current, so a test that goes on with another form must make that one
  // current again before it reads or checks a field. The status is stored as a character code, '1'
  // being 49.
  void SetFilingStatus(char status) {
    EXPECT_EQ(sys.screens.MakeScreenCurrent(1), 1);
    SetNumber(forms::f1040::FILING_STATUS, status);
  }
  // The first field of the form type's screen, made current.
  void SetFirst(std::uint8_t t, const std::string& text) {
    // The form stays current afterwards, and the tests count on that when they call CheckFormField
    // next. Setting the filing status after this step would switch back to the main form.
    EXPECT_EQ(sys.screens.MakeScreenCurrent(t), 1);
    if (ui::FieldTypeOf(Field(0)) == 'A') {
      SetText(0, text);
    } else {
      SetNumber(0, static_cast<unsigned char>(text.front()));
    }
  }
};

// The 1099-R is current during the check, yet the verdict depends on the status held by the main
// form. The 2 is typed once: the second half changes just the status, and the same stored value
// goes from refused (0) to accepted (1).
TEST_F(CheckFormFieldTest, SpouseFormOnlyOnJointReturn) {
  SetFilingStatus('1');
  SetFirst(k1099R, "2");
  EXPECT_EQ(CheckFormField(sys, k1099R, 0), 0);
  EXPECT_NE(MessageRow().find("Not filing joint return"), std::string::npos) << MessageRow();
  EXPECT_EQ(Number(0), '2');  // the value stays as typed

  SetFilingStatus('2');
  EXPECT_EQ(sys.screens.MakeScreenCurrent(k1099R), 1);
  EXPECT_EQ(CheckFormField(sys, k1099R, 0), 1);
}

TEST_F(CheckFormFieldTest, ControlNumberBecomesTheReturns) {
  SetFirst(kDeclaration, "AB12");
  EXPECT_EQ(CheckFormField(sys, kDeclaration, 0), 1);
  // The field is five places wide, so the four characters typed come back with a blank in the
  // fifth.
  EXPECT_EQ(core::ReturnDcn(sys), "AB12 ");
  EXPECT_EQ(sys.store.returnWide.back(), ' ');
}

// Leaving field 3 opens field 5, the third on its own page, and must not touch field 2 on the
// other page. Page 2 goes first so that field 2 is still hidden when this is checked; leaving
// field 0 then opens it.
TEST_F(CheckFormFieldTest, Form2210OpensTheThirdFieldOfThePageLeft) {
  EXPECT_EQ(sys.screens.MakeScreenCurrent(k2210), 1);
  EXPECT_TRUE(Field(2).Skipped());
  EXPECT_EQ(CheckFormField(sys, k2210, 3), 1);  // a field of page 2
  EXPECT_TRUE(Field(2).Skipped());
  EXPECT_FALSE(Field(5).Skipped());
  EXPECT_EQ(CheckFormField(sys, k2210, 0), 1);
  EXPECT_FALSE(Field(2).Skipped());
}

}  // namespace
}  // namespace kelvra::entry
