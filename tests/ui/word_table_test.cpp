#include "ui/word_table.h"

#include <gtest/gtest.h>

namespace kelvra::ui {
namespace {

TEST(WordTable, ExpandsEveryKindOfCode) {
  const struct {
    int code;
    std::string word;
  } cases[] = {
      {1, "disabled"},     {5, "worksheet"},  {14, "FORM"},   {24, "mploye"},
      {27, "ctivity"},     {28, "Paperwork Reduction Act Notice, see "},
      {44, "qualifying"},  {127, "of"},       {131, "is"},    {142, "th"},
      {143, "\xCD\xCD\x10"}, {144, "\xCD\xCD\x10*"}, {145, "\xCD\xCD\x10" "C"},
      {146, "line"},       {160, "tion"},     {167, "PART"},  {174, "income"},
      {0, ""},             {45, "-"},         {65, "A"},      {126, "~"},
      {175, "\xAF"},       {176, "\xB0"},     {255, "\xFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExpandWord(static_cast<std::uint8_t>(c.code)), c.word) << c.code;
  }
  EXPECT_EQ(ExpandWord(28).size(), 36u);
}

TEST(WordTable, ExpandsWholeTexts) {
  EXPECT_EQ(ExpandWordCodes("\xAF\x05 \x83 \xB0"), "worksheet is \xB0");
  EXPECT_EQ(ExpandWordCodes("E\xAF\x18" "e \xAF" "5"), "Employee 5");
  EXPECT_EQ(ExpandWordCodes("end\xAF"), "end");
  EXPECT_EQ(ExpandWordCodes("one \x7F\xAE"), "one ofincome");  // the first and last one-byte codes
}

}  // namespace
}  // namespace kelvra::ui
