#include "calc/line_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvra::calc {
namespace {

TEST(ClearStatementMarker, BlanksOnlyATextThatBeginsWithAMarker) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"See Statement 1     ", "                    "},
      {"See Stmt 2", "          "},
      {"See Statement", "             "},
      {"See Stmt", "        "},
      {"See State", "See State"},   // neither marker in full
      {"see statement", "see statement"},  // the markers are compared exactly
      {" See Statement", " See Statement"},
      {"Wages", "Wages"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    ClearStatementMarker(text);
    EXPECT_EQ(text, c.out) << '"' << c.in << '"';
  }
}

TEST(RightJustify, MovesTheTextToTheEndKeepingItsLength) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"12  ", "  12"}, {"A B   ", "   A B"}, {" x ", "  x"}, {"full", "full"}, {"    ", "    "}, {"", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    RightJustify(text);
    EXPECT_EQ(text, c.out) << '"' << c.in << '"';
  }
}

}  // namespace
}  // namespace kelvra::calc
