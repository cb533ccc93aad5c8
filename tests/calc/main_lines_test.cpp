// The main form's lines by their Form 1040 names, whichever main form the return has.
#include "calc/main_lines.h"

#include <gtest/gtest.h>

#include "forms/f1040a_fields.h"
#include "forms/f1040ez_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;

class MainLinesTest : public testing::CompiledReturnTest {
 protected:
  explicit MainLinesTest(std::uint8_t mainType) : CompiledReturnTest(mainType) {}
};

class Form1040ALines : public MainLinesTest {
 protected:
  Form1040ALines() : MainLinesTest(forms::f1040a::kFormType) {}
};

class Form1040EZLines : public MainLinesTest {
 protected:
  Form1040EZLines() : MainLinesTest(forms::f1040ez::kFormType) {}
};

TEST_F(Form1040ALines, ALineIsTheFieldAtTheSamePlaceAndItsOwnStateDecides) {
  MainLines main(sys);
  ASSERT_EQ(main.FieldOf(f1040::FILING_STATUS), forms::f1040a::FILING_STATUS);
  main.Put(f1040::L7, 3'000'000);
  EXPECT_EQ(FormLines(sys, 2).Value(*main.FieldOf(f1040::L7)), 3'000'000);
  // The state byte of the Form 1040A field, not of the Form 1040 field number, holds it.
  sys.store.FieldStateOf(2)[*main.FieldOf(f1040::L7)] = core::kOverriddenValue;
  EXPECT_EQ(main.Put(f1040::L7, 5), 3'000'000);
  // A line Form 1040A does not have reads as nothing and takes nothing.
  EXPECT_FALSE(main.Has(f1040::L12));
  EXPECT_EQ(main.Put(f1040::L12, 5), 0);
  EXPECT_EQ(main.Value(f1040::L12), 0);
}

TEST_F(Form1040EZLines, OnlyTheLinesOfTheShortFormAreThere) {
  MainLines main(sys);
  EXPECT_TRUE(main.Has(f1040::FIRST_NAME));
  main.PutText(f1040::FIRST_NAME, "ANN");
  EXPECT_EQ(main.Text(f1040::FIRST_NAME).substr(0, 4), "ANN ");
  EXPECT_FALSE(main.Has(f1040::L47));
  EXPECT_EQ(main.Char(f1040::L47), ' ');
}

}  // namespace
}  // namespace kelvra::calc
