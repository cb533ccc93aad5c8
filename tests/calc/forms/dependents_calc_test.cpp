#include "calc/forms/dependents_calc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/qualifying_children.h"
#include "forms/depend_fields.h"
#include "forms/f1040_fields.h"
#include "forms/f1040a_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace depend = forms::depend;

// One dependent as the preparer types it.
struct Row {
  std::string name;
  char code;
  std::string relation;
  std::string months;
  std::string born;
  char mark = 0;
};

constexpr int kColumns = f1040::DEP_NAME_2 - f1040::DEP_NAME_1;

class DependentsTest : public testing::CompiledReturnTest {
 protected:
  using CompiledReturnTest::CompiledReturnTest;

  // Row r (from 0) of the form at `index`, whose first name field is `first`.
  void EnterRow(int index, int first, int r, const Row& row) {
    const auto at = [&](int column) { return static_cast<std::uint8_t>(first + r * kColumns + column); };
    EnterText(index, at(0), row.name);
    EnterText(index, at(f1040::DEP_RELATION_1 - f1040::DEP_NAME_1), row.relation);
    EnterText(index, at(f1040::DEP_MONTHS_1 - f1040::DEP_NAME_1), row.months);
    EnterText(index, at(f1040::DEP_BORN_1 - f1040::DEP_NAME_1), row.born);
    Enter(index, at(f1040::DEP_MARK_1 - f1040::DEP_NAME_1), row.mark);
    Enter(index, at(f1040::DEP_CODE_1 - f1040::DEP_NAME_1), row.code);
  }
  void EnterMainRows(const std::vector<Row>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) EnterRow(0, f1040::DEP_NAME_1, static_cast<int>(r), rows[r]);
  }
  std::string Slot(int slot) { return ReadQualifyingChild(sys, slot).name; }
};

struct ChildCase {
  const char* what;
  std::vector<Row> rows;
  std::string first;
  std::string second;
};

class QualifyingChildTest : public DependentsTest, public ::testing::WithParamInterface<ChildCase> {};

TEST_P(QualifyingChildTest, TheYoungestQualifyingChildrenTakeTheSlots) {
  EnterMainRows(GetParam().rows);
  ComputeDependents(sys);
  EXPECT_EQ(Slot(1), GetParam().first);
  EXPECT_EQ(Slot(2), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QualifyingChildTest,
    ::testing::Values(
        ChildCase{"NephewIsNoChild", {{"Ned", '3', "NEPHEW", "12", "85"}}, "", ""},
        ChildCase{"SonInLawBeginsWithSon", {{"Sam", '3', "SON-IN-LAW", "12", "80"}}, "Sam", ""},
        ChildCase{"FosterChildElevenMonths", {{"Fay", '3', "FOSTER CHILD", "11", "85"}}, "", ""},
        ChildCase{"FosterChildTwelveMonths", {{"Fay", '3', "FOSTER CHILD", "12", "85"}}, "Fay", ""},
        ChildCase{"OtherChildFiveMonths", {{"Gus", '3', "GRANDSON", "5", "85"}}, "", ""},
        ChildCase{"OtherChildSixMonths", {{"Gus", '3', "GRANDSON", "6", "85"}}, "Gus", ""},
        ChildCase{"BornThisYearNeedsNoMonths", {{"Dee", '3', "DAUGHTER", " 2", "93"}}, "Dee", ""},
        ChildCase{"ChildOfTheHomeWithoutYear", {{"Kim", '1', "", "", ""}}, "Kim", ""},
        ChildCase{"StudentOfTwentyThree", {{"Ann", '1', "DAUGHTER", "12", "70", 'S'}}, "Ann", ""},
        ChildCase{"StudentOfTwentyFour", {{"Ann", '1', "DAUGHTER", "12", "69", 'S'}}, "", ""},
        ChildCase{"DisabledAtAnyAge", {{"Dan", '1', "SON", "12", "50", 'D'}}, "Dan", ""},
        // A child must have lived in the home more than half the year (a foster child all of it).
        ChildCase{"ApartBecauseOfDivorce", {{"Lee", '2', "SON", "", "85"}}, "", ""},
        ChildCase{"ChildOfTheHomeFiveMonths", {{"Sam", '1', "SON", "05", "85"}}, "", ""},
        ChildCase{"ChildOfTheHomeSixMonths", {{"Sam", '1', "SON", "06", "85"}}, "Sam", ""},
        ChildCase{"FosterChildOfTheHomeElevenMonths", {{"Fay", '1', "FOSTER CHILD", "11", "85"}}, "", ""},
        ChildCase{"ChildOfTheHomeBornThisYear", {{"Dee", '1', "DAUGHTER", " 2", "93"}}, "Dee", ""},
        ChildCase{"NineteenIsTooOld", {{"Ira", '1', "SON", "12", "74"}}, "", ""},
        ChildCase{"ThreeChildrenOldestFirst",
                  {{"Al", '1', "SON", "12", "80"}, {"Bo", '1', "SON", "12", "85"}, {"Cy", '1', "SON", "12", "90"}},
                  "Cy", "Bo"},
        ChildCase{"ThreeChildrenYoungestFirst",
                  {{"Cy", '1', "SON", "12", "90"}, {"Bo", '1', "SON", "12", "85"}, {"Al", '1', "SON", "12", "80"}},
                  "Cy", "Bo"}),
    [](const ::testing::TestParamInfo<ChildCase>& c) { return std::string(c.param.what); });

TEST_F(DependentsTest, RowsAreSettledAndCountedOnLine6c) {
  EnterMainRows({{"Kim", 0, "DAUGHTER", "6", "93"},
                 {"Lee", '2', "SON", "12", "85"},
                 {"Mom", '3', "MOTHER", "12", "30"},
                 {"Pop", '3', "FATHER", "12", "28"}});
  // A code that is no code counts as a child who lived at home.
  Enter(0, static_cast<std::uint8_t>(f1040::DEP_CODE_1 + kColumns), '7');
  // An under-age-1 box left from a year that was changed goes.
  Enter(0, static_cast<std::uint8_t>(f1040::DEP_UNDER1_1 + kColumns), 'X');
  Enter(0, f1040::L6A, 'X');
  RecalcAll();

  EXPECT_EQ(Value(0, f1040::DEP_CODE_1), '1');
  EXPECT_EQ(Value(0, f1040::DEP_CODE_2), '1');
  EXPECT_EQ(Text(0, f1040::DEP_MONTHS_1), "06");
  EXPECT_EQ(Value(0, f1040::DEP_UNDER1_1), 'X');
  EXPECT_EQ(Value(0, f1040::DEP_UNDER1_2), 0);
  EXPECT_EQ(Value(0, f1040::L6C_LIVED), 2);
  EXPECT_EQ(Value(0, f1040::L6C_APART), 0);
  EXPECT_EQ(Value(0, f1040::L6C_OTHER), 2);
  EXPECT_EQ(Value(0, f1040::L6E), 5);

  const QualifyingChild kim = ReadQualifyingChild(sys, 1);
  EXPECT_EQ(kim.birthYear, 93);
  EXPECT_EQ(kim.relationship, "DAUGHTER");
  EXPECT_EQ(kim.months, "06");
  EXPECT_EQ(Slot(2), "Lee");
  EXPECT_FALSE(ReadQualifyingChild(sys, 2).student);
}

TEST_F(DependentsTest, EmptyRowsAndAStudentMark) {
  EnterMainRows({{"_", '1', "SON", "12", "90"}, {"", '1', "SON", "12", "91"}, {"Sue", '1', "DAUGHTER", "12", "72", 'S'}});
  // The slots hold nothing of an earlier run.
  QualifyingChild earlier;
  earlier.name = "Gone";
  earlier.birthYear = 80;
  WriteQualifyingChild(sys, 2, earlier);
  ComputeDependents(sys);
  EXPECT_EQ(Value(0, f1040::L6C_LIVED), 1);
  EXPECT_EQ(Slot(1), "Sue");
  EXPECT_TRUE(ReadQualifyingChild(sys, 1).student);
  EXPECT_EQ(Slot(2), "");
}

TEST_F(DependentsTest, TheStatementTakesThePlaceOfTheMainRows) {
  EnterMainRows({{"Main Row", '1', "SON", "12", "90"}});
  const int statement = Add(depend::kFormType, f1040::DEPENDENTS);
  for (int r = 0; r < 15; ++r) {
    EnterRow(statement, depend::DEP_NAME_1, r, {"Child " + std::to_string(r + 1), r < 14 ? '1' : '3', "SON", "12",
                                                std::to_string(79 + r)});
  }
  RecalcAll();
  EXPECT_EQ(Value(0, f1040::L6C_LIVED), 14);
  EXPECT_EQ(Value(0, f1040::L6C_OTHER), 1);
  EXPECT_EQ(Slot(1), "Child 15");
  EXPECT_EQ(Slot(2), "Child 14");
  EXPECT_EQ(Value(statement, depend::DEP_UNDER1_14), 0);
  EXPECT_EQ(Value(statement, depend::DEP_UNDER1_15), 'X');
  EXPECT_TRUE(Text(0, f1040::DEP_NAME_1).starts_with("See Statement"));
}

TEST_F(DependentsTest, TheMarkerGoesWithoutAStatement) {
  EnterMainRows({{"See Statement", '1', "SON", "12", "90"}});
  ComputeDependents(sys);
  EXPECT_EQ(Text(0, f1040::DEP_NAME_1).find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(Value(0, f1040::L6C_LIVED), 0);
  EXPECT_EQ(Slot(1), "");
}

class Form1040ADependentsTest : public DependentsTest {
 protected:
  Form1040ADependentsTest() : DependentsTest(2) {}
};

TEST_F(Form1040ADependentsTest, TheRowsOfForm1040AAreCountedToo) {
  namespace f1040a = forms::f1040a;
  EnterRow(0, f1040a::DEP_NAME_1, 0, {"Ann", '1', "DAUGHTER", "12", "90"});
  EnterRow(0, f1040a::DEP_NAME_1, 1, {"Tim", '2', "SON", "4", "88"});
  ComputeDependents(sys);
  EXPECT_EQ(Value(0, f1040a::L6C_LIVED), 1);
  EXPECT_EQ(Value(0, f1040a::L6C_APART), 1);
  EXPECT_EQ(Text(0, f1040a::DEP_MONTHS_2), "04");
  EXPECT_EQ(Slot(1), "Ann");
  EXPECT_EQ(Slot(2), "");  // a child living apart is no qualifying child
}

}  // namespace
}  // namespace kelvra::calc
