#include "print/field_print_text.h"

#include <gtest/gtest.h>

#include "tests/print/print_test_support.h"

namespace kelvra::print {
namespace {

using testing::Field;
using testing::Values;

struct FormatCase {
  std::uint8_t code;
  std::uint8_t length;
  std::int32_t value;
  bool round;
  bool electronic;
  const char* expected;
};

TEST(FieldPrintText, NumbersByType) {
  using namespace testing;
  const FormatCase cases[] = {
      {kAmount, 10, 123456, false, false, "  1,234.56"},
      {kAmount, 10, -123456, false, false, " -1,234.56"},
      {kAmount, 14, 100000000, false, false, "  1,000,000.00"},
      {kAmount, 6, 5, false, false, "  0.05"},
      {kAmount, 6, 0, false, false, "      "},
      {kAmount, 10, 123400, true, false, "    1,234."},
      {kAmount, 10, 123456, false, true, "    1,234."},
      {kZeroAmount, 6, 0, false, false, "  0.00"},
      {kZeroAmount, 6, 0, true, false, "  0.  "},
      {kHundredths, 6, 1250, false, false, " 12.50"},
      {kHundredths, 6, 1250, false, true, "012.50"},
      {kHundredths, 6, 5, false, true, "000.05"},
      {kHundredths, 6, -1250, false, true, "-12.50"},
      {kHundredths, 8, 123456, false, false, " 1234.56"},
      {kZeroHundredths, 6, 0, false, false, "  0.00"},
      {kDollars, 8, 123456, false, false, "  1,234."},
      {kDollars, 8, 99999, false, false, "    999."},
      {kDollars, 8, -100000, false, false, " -1,000."},
      {kInteger, 4, -5, false, false, "  -5"},
      {kNumber, 5, 42, false, false, "   42"},
  };
  for (const FormatCase& c : cases) {
    Values values;
    const ui::FieldDef field = Field(c.code, c.length, 0);
    ui::WriteFieldNumber(values, field, c.value);
    EXPECT_EQ(FieldPrintText(values, field, {c.round, c.electronic}), c.expected)
        << "type " << ui::FieldTypeOf(field) << " value " << c.value;
  }
}

TEST(FieldPrintText, CharactersAndText) {
  using namespace testing;
  Values values;
  const ui::FieldDef yesNo = Field(kYesNo, 1, 0);
  const std::pair<int, const char*> answers[] = {{'Y', "YES"}, {'N', "NO"}, {' ', "  "}};
  for (const auto& [answer, text] : answers) {
    ui::WriteFieldNumber(values, yesNo, answer);
    EXPECT_EQ(FieldPrintText(values, yesNo, {}), text);
  }
  const ui::FieldDef one = Field(kChar, 1, 2);
  ui::WriteFieldNumber(values, one, 'X');
  EXPECT_EQ(FieldPrintText(values, one, {}), "X");
  const ui::FieldDef name = Field(kText, 10, 4);
  ui::WriteFieldText(values, name, "Smith");
  EXPECT_EQ(FieldPrintText(values, name, {}), "Smith     ");
}

TEST(FieldIsEmpty, BlankTextZeroNumbersBlankCharacters) {
  using namespace testing;
  Values values;
  const ui::FieldDef name = Field(kText, 6, 0);
  const ui::FieldDef flag = Field(kYesNo, 1, 10);
  const ui::FieldDef amount = Field(kAmount, 8, 12);
  ui::WriteFieldText(values, name, "   ");
  EXPECT_TRUE(FieldIsEmpty(values, name));
  EXPECT_TRUE(FieldIsEmpty(values, flag));
  EXPECT_TRUE(FieldIsEmpty(values, amount));
  ui::WriteFieldText(values, name, "  a");
  ui::WriteFieldNumber(values, flag, 'N');
  ui::WriteFieldNumber(values, amount, -1);
  EXPECT_FALSE(FieldIsEmpty(values, name));
  EXPECT_FALSE(FieldIsEmpty(values, flag));
  EXPECT_FALSE(FieldIsEmpty(values, amount));
}

}  // namespace
}  // namespace kelvra::print
