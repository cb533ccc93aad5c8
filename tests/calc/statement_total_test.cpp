#include "calc/statement_total.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/calc_routines.h"
#include "calc/form_lines.h"
#include "tests/calc/return_fixture.h"

namespace kelvra::calc {
namespace {

namespace stmt = forms::stmt;

// Line 22 of the test main form, where the statements of these tests hang.
constexpr std::uint8_t kOtherIncome = 131;

class StatementTotalTest : public testing::ReturnTest {
 protected:
  // Fills rows of the live statement: amounts from row 1, one description in row 45.
  void Fill(std::initializer_list<Amount> amounts, const std::string& lastDescription = "") {
    FormLines lines(sys, kStatement);
    std::uint8_t field = stmt::AMOUNT_1;
    for (const Amount a : amounts) {
      lines.Put(field, a);
      field = static_cast<std::uint8_t>(field + (stmt::AMOUNT_2 - stmt::AMOUNT_1));
    }
    lines.PutText(stmt::DESCRIPTION_45, lastDescription);
  }
  Amount MainLine(std::uint8_t field) { return FormLines(sys, kF1040).Value(field); }
};

TEST_F(StatementTotalTest, TheTotalIsPostedToTheLineItHangsFrom) {
  const struct {
    char round;
    std::initializer_list<Amount> amounts;
    const char* description;
    Amount total, posted;
  } cases[] = {
      {'Y', {100000, 23456}, "", 123456, 123500},
      {'N', {100000, 23456}, "", 123456, 123456},
      {'Y', {-5050}, "", -5050, -5100},
      {'Y', {300, -300}, "", 0, 0},       // amounts that cancel still post their 0
      {'N', {}, "Refund of fees", 0, 0},  // so does a row with text only
      {'N', {}, "", 0, 9999},             // an empty statement posts nothing
  };
  for (const auto& c : cases) {
    sys.options.RoundToDollars = c.round;
    State(kF1040, kOtherIncome) = 0;  // the statement of the case before hangs there
    FormLines(sys, kF1040).Put(kOtherIncome, 9999);
    const int statement = core::AddFormCopy(sys, kStatement, 0, kOtherIncome, kOtherIncome);
    Live(statement);
    Fill(c.amounts, c.description);

    PostStatementTotal(sys, statement);

    EXPECT_EQ(FormLines(sys, kStatement).Value(stmt::TOTAL), c.total) << c.total << c.round;
    EXPECT_EQ(MainLine(kOtherIncome), c.posted) << c.total << c.round;
    EXPECT_EQ(sys.screens.CurrentScreenType, kStatement);
    EXPECT_EQ(sys.forms[kStatement].CurrentCopy, statement);
  }
}

TEST_F(StatementTotalTest, AStatementInAStatementPostsExactCentsIntoItsCopy) {
  sys.options.RoundToDollars = 'Y';
  const int outer = Add(kStatement, 0, kOtherIncome);
  const int inner = Add(kStatement, outer, stmt::AMOUNT_3);
  Live(outer);
  Fill({5000, 1000, 0});
  Live(inner);
  Fill({123456});

  Live(outer);  // the statement to post need not be the live one
  PostStatementTotal(sys, inner);
  EXPECT_EQ(sys.forms[kStatement].CurrentCopy, inner);
  EXPECT_EQ(FormLines(sys, kStatement).Value(stmt::TOTAL), 123456);

  // The outer statement's row took the exact total; posting the outer one rounds.
  Live(outer);
  EXPECT_EQ(FormLines(sys, kStatement).Value(stmt::AMOUNT_3), 123456);
  EXPECT_EQ(FormLines(sys, kStatement).Value(stmt::AMOUNT_1), 5000);
  PostStatementTotal(sys, outer);
  EXPECT_EQ(MainLine(kOtherIncome), 129500);
}

TEST_F(StatementTotalTest, AnOverriddenParentLineKeepsThePreparersValue) {
  FormLines(sys, kF1040).Put(kOtherIncome, 4242);
  const int statement = Add(kStatement, 0, kOtherIncome);
  State(kF1040, kOtherIncome) |= core::kOverriddenValue;
  Live(statement);
  Fill({100});

  CalcCopy(sys, statement);

  EXPECT_EQ(MainLine(kOtherIncome), 4242);
  EXPECT_EQ(FormLines(sys, kStatement).Value(stmt::TOTAL), 100);
}

}  // namespace
}  // namespace kelvra::calc
