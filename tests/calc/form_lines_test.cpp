#include "calc/form_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/calc/return_fixture.h"

namespace kelvra::calc {
namespace {

namespace w2 = forms::w2;

class FormLinesTest : public testing::ReturnTest {};

TEST_F(FormLinesTest, AComputedWriteStandsOnlyOnAPlainLine) {
  const struct {
    std::uint8_t state;
    Amount afterPut, afterSupply;
  } cases[] = {
      {0, 700, 900},
      {3, 500, 900},  // supplied by the copy at index 3: only that copy's value goes in
      {core::kOverriddenValue, 500, 500},
      {core::kOverriddenValue | 3, 500, 500},
  };
  Live(Add(kW2, 0, 95));
  for (const auto& c : cases) {
    FormLines lines(sys, kW2);
    State(kW2, w2::BOX1) = 0;
    State(kW2, w2::EMPLOYER_NAME) = 0;
    lines.Put(w2::BOX1, 500);
    lines.PutText(w2::EMPLOYER_NAME, "Old");
    State(kW2, w2::BOX1) = c.state;
    State(kW2, w2::EMPLOYER_NAME) = c.state;

    EXPECT_EQ(lines.Put(w2::BOX1, 700), c.afterPut) << int{c.state};
    EXPECT_EQ(lines.Value(w2::BOX1), c.afterPut) << int{c.state};
    lines.PutText(w2::EMPLOYER_NAME, "New");
    EXPECT_EQ(lines.Text(w2::EMPLOYER_NAME).substr(0, 3), c.state == 0 ? "New" : "Old") << int{c.state};
    EXPECT_EQ(lines.Supply(w2::BOX1, 900), c.afterSupply) << int{c.state};
  }
}

TEST_F(FormLinesTest, ValuesFollowTheirClassAndWidth) {
  Live(Add(kW2, 0, 95));
  FormLines lines(sys, kW2);
  lines.Put(w2::OWNER, '2');
  lines.Put(w2::BOX2, -123456);
  lines.PutText(w2::EMPLOYER_EIN, "12-34567890123");  // cut to its 10 characters
  lines.PutText(w2::CONTROL_NUMBER, "A1");            // blank-filled to 12

  EXPECT_EQ(lines.Value(w2::OWNER), '2');
  EXPECT_EQ(lines.Value(w2::BOX2), -123456);
  EXPECT_EQ(lines.Text(w2::EMPLOYER_EIN), "12-3456789");
  EXPECT_EQ(lines.Text(w2::CONTROL_NUMBER), "A1          ");
  // Numbers and texts do not cross: a text reads as 0, a number as "", and neither is written
  // through the other's operation.
  lines.Put(w2::EMPLOYER_EIN, 0x41414141);
  lines.PutText(w2::BOX2, "text");
  EXPECT_EQ(lines.Value(w2::EMPLOYER_EIN), 0);
  EXPECT_EQ(lines.Text(w2::BOX2), "");
  EXPECT_EQ(lines.Text(w2::EMPLOYER_EIN), "12-3456789");
  EXPECT_EQ(lines.Value(w2::BOX2), -123456);
  // A field the type does not have is 0 and takes nothing.
  EXPECT_EQ(lines.Put(200, 5), 0);
  EXPECT_EQ(FormLines(sys, 0).Value(0), 0);
  EXPECT_EQ(FormLines(sys, 77).Put(0, 5), 0);
}

TEST_F(FormLinesTest, ATypeIsSwappedInBeforeItsLinesAreReached) {
  const int schC = Add(kSchC, 0, 111);
  Live(Add(kW2, 0, 95));
  FormLines(sys, kW2).Put(w2::BOX1, 4321);
  Live(schC);
  FormLines(sys, kSchC).Put(0, 777);

  // The W-2's data is in its save area while Schedule C is live; reading it brings it back,
  // and writing it leaves Schedule C's data alone.
  FormLines w2Lines(sys, kW2);
  EXPECT_EQ(w2Lines.Value(w2::BOX1), 4321);
  w2Lines.Put(w2::BOX1, 1111);
  EXPECT_EQ(FormLines(sys, kSchC).Value(0), 777);
  EXPECT_EQ(sys.store.SwappedInType, kSchC);
  EXPECT_EQ(w2Lines.Value(w2::BOX1), 1111);
  // The main form's lines never move.
  FormLines(sys, kF1040).Put(10, 99);
  EXPECT_EQ(sys.store.SwappedInType, kW2);
  EXPECT_EQ(FormLines(sys, kF1040).Value(10), 99);
}

TEST_F(FormLinesTest, RowsOfATableAreReachedFromTheColumnsFirstRow) {
  Live(Add(kStatement, 0, 131));
  FormLines lines(sys, kStatement);
  lines.Put(forms::stmt::AMOUNT_45, 4500);
  lines.Put(forms::stmt::AMOUNT_2, 200);
  lines.PutText(forms::stmt::DESCRIPTION_45, "Last row");

  EXPECT_EQ(lines.RowValue(forms::stmt::AMOUNT_1, 44), 4500);
  EXPECT_EQ(lines.RowValue(forms::stmt::AMOUNT_1, 1), 200);
  EXPECT_EQ(lines.RowText(forms::stmt::DESCRIPTION_1, 44).substr(0, 8), "Last row");
  EXPECT_EQ(lines.RowValue(forms::stmt::AMOUNT_1, -1), 0);
  // Past the end of the line data there is nothing.
  EXPECT_EQ(lines.RowValue(forms::stmt::TOTAL, 30), 0);
}

}  // namespace
}  // namespace kelvra::calc
