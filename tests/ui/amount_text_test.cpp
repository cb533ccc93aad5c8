#include "ui/amount_text.h"

#include <gtest/gtest.h>

#include <optional>

#include <climits>

#include "ui/text_helpers.h"

namespace kelvra::ui {
namespace {

// What a typed amount becomes: the field-wide text as normalized, and its stored value.
TEST(AmountText, TypedAmountsNormalizeAndParse) {
  const struct {
    char type;
    char round;
    const char* typed;       // as typed from the field's start
    const char* normalized;  // 10 wide
    std::int32_t value;
  } cases[] = {
      {'$', 'N', "12", "     12.00", 1200},
      {'$', 'N', "12.5", "     12.50", 1250},
      {'$', 'N', "12.345", "     12.34", 1234},
      {'$', 'N', "-3", "     -3.00", -300},
      {'$', 'N', "12.", "     12.00", 1200},
      {'$', 'N', "$1,234.5", " $1,234.50", 123450},
      {'$', 'N', "", "          ", 0},
      {'$', 'N', "1234567", "1234567.00", 123456700},
      {'$', 'N', "12345678", "**********", 0},   // no room for the decimals
      {'$', 'Y', "12.50", "     13.00", 1300},
      {'$', 'Y', "12.49", "     12.00", 1200},
      {'$', 'Y', "-12.50", "    -13.00", -1300},
      {'$', 'Y', "12.499", "     12.00", 1200},  // extra decimals are dropped before rounding
      {'$', 'Y', "99.5", "    100.00", 10000},   // the carry takes a leading blank
      {'$', 'Y', "-.5", "     -1.00", -100},
      {'$', 'Y', "9999999.5", "**********", 0},  // the carry has no room
      {'Z', 'Y', "2.5", "      3.00", 300},
      {'%', 'Y', "12.5", "     12.50", 1250},    // only amounts in dollars are rounded
      {'%', 'N', "7.25", "      7.25", 725},
      {'Z', 'N', "", "      0.00", 0},
      {'@', 'N', "", "      0.00", 0},
      {'X', 'N', "12.99", "       12.", 1200},
      {'X', 'N', "12", "       12.", 1200},
      {'X', 'N', "-7.5", "       -7.", -700},
      {'X', 'Y', "", "          ", 0},
      {'X', 'N', "1234567890", "**********", 0},
  };
  for (const auto& c : cases) {
    std::string text = c.typed;
    text.resize(10, ' ');
    NormalizeAmountText(text, c.type, c.round);
    EXPECT_EQ(text, c.normalized) << c.type << " " << c.round << " '" << c.typed << "'";
    EXPECT_EQ(ParseAmount(text, c.type), c.value) << c.type << " " << c.round << " '" << c.typed << "'";
  }
}

TEST(AmountText, ParseAmountSignsScalesAndSkips) {
  const struct {
    const char* text;
    char type;
    std::int32_t value;
  } cases[] = {
      {"(12.50)", '$', -1250}, {"1-2", '$', -1200}, {"12.3456", '$', 1234}, {"  .7", 'Z', 70},
      {"50%", '%', 5000},      {"12", 'N', 12},     {"1.5", 'N', 15},       {"-42", 'I', -42},
      {"", '$', 0},            {"***", '$', 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseAmount(c.text, c.type), c.value) << c.text << " " << c.type;
}

TEST(AmountText, AStoredAmountLiesStrictlyWithinTheRange) {
  const struct {
    const char* text;
    char type;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"21474836.46", '$', 2'147'483'646},  {"-21474836.46", '$', -2'147'483'646},
      {"21474836.47", '$', std::nullopt},   {"-21474836.48", '$', std::nullopt},
      {"99999999", '$', std::nullopt},      {"99999999999999999999999", '$', std::nullopt},
      {"21474837", '$', std::nullopt},      {"2147483646", 'N', 2'147'483'646},
      {"2147483647", 'N', std::nullopt},    {"", '$', 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseStoredAmount(c.text, c.type), c.value) << c.text;
    // The plain reading never wraps: what does not fit is the mark of its side.
    if (!c.value) {
      EXPECT_TRUE(IsTooLargeMark(ParseAmount(c.text, c.type))) << c.text;
    }
  }
}

TEST(AmountText, FormatAmountRightJustifies) {
  const struct {
    std::int32_t value;
    int width, decimals;
    const char* text;
  } cases[] = {
      {12345, 8, 2, "  123.45"}, {5, 8, 2, "     .05"},  {-250, 8, 2, "   -2.50"},
      {-5, 6, 2, "  -.05"},      {50, 3, 2, ".50"},       {100, 6, 2, "  1.00"},
      {0, 6, 2, "      "},      {12345, 5, 0, "12345"},  {-12, 4, 0, " -12"},
      {123456, 5, 0, "*****"},   {12345, 5, 2, "*****"},  {INT_MIN + 1, 15, 2, "-21474836.47"},
      // The ends of the range mark a figure too large to keep.
      {INT_MIN, 15, 2, "too large"}, {INT_MAX, 11, 2, "  too large"}, {INT_MAX, 6, 2, "******"},
  };
  for (const auto& c : cases) {
    const std::string expected = std::string(static_cast<std::size_t>(c.width) - std::string(c.text).size(), ' ') + c.text;
    EXPECT_EQ(FormatAmount(c.value, c.width, c.decimals), expected) << c.value;
  }
}

TEST(TextHelpers, FixedWidthOperations) {
  std::string t = "12  ";
  RightJustify(t);
  EXPECT_EQ(t, "  12");

  t = "  ab";
  EXPECT_EQ(ShiftLeft(t, 2), 1);
  EXPECT_EQ(t, "ab  ");
  EXPECT_EQ(ShiftLeft(t, 1), 0);  // 'a' would be lost
  EXPECT_EQ(t, "ab  ");
  ShiftRight(t, 3);  // the right end falls off
  EXPECT_EQ(t, "   a");

  t = "ab c  ";
  CutTrailingBlanks(t);
  EXPECT_EQ(t, "ab c");
  EXPECT_EQ(EndOfText("ab c  "), 4);
  EXPECT_EQ(EndOfText("   "), 0);
  EXPECT_EQ(IndexOf("12.5", '.'), 2);
  EXPECT_EQ(IndexOf("125", '.'), -1);

  EXPECT_EQ(RightJustifiedInteger(42, 5), "   42");
  EXPECT_EQ(RightJustifiedInteger(-7, 2), "-7");
  EXPECT_EQ(RightJustifiedInteger(123, 2), "**");
}

}  // namespace
}  // namespace kelvra::ui
