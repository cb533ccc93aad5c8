#include "calc/recalc_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/attached_copies.h"
#include "calc/form_lines.h"
#include "tests/calc/return_fixture.h"
#include "ui/video.h"

namespace kelvra::calc {
namespace {

// What a routine saw when it ran: its type, its argument, the copy of its type that was live
// and the row of the status line.
struct RoutineRun {
  int type;
  int argument;
  int live;
  friend bool operator==(const RoutineRun&, const RoutineRun&) = default;
};
std::vector<RoutineRun> runs;
std::string statusDuringRun;

template <int T>
void Record(core::System& sys, int argument) {
  runs.push_back({T, argument, sys.forms[T].CurrentCopy});
  statusDuringRun = sys.tk.Screen().RowText(24);
}

// Every type records its run, with the argument the program's own table gives it.
template <std::size_t... T>
CalcTable RecordingTable(std::index_sequence<T...>) {
  CalcTable table{};
  ((table[T] = {Record<static_cast<int>(T)>, CalcRoutines()[T].argument}), ...);
  table[0] = {};
  return table;
}
const CalcTable kRecording = RecordingTable(std::make_index_sequence<core::kFormTypeCount>());

class RecalcDriverTest : public testing::ReturnTest {
 protected:
  RecalcDriverTest() {
    runs.clear();
    statusDuringRun.clear();
  }
};

TEST_F(RecalcDriverTest, ChainRunsFromTheCopyUpToTheMainFormAndLeavesTheCopyLive) {
  const int schD = Add(kSchD, 0, 112);
  const int first = Add(kShortTerm, schD, 21);
  const int second = Add(kShortTerm, schD, 21);
  const int w2 = Add(kW2, 0, 95);
  Live(first);
  Live(w2);

  RecalcChain(sys, second, kRecording);

  // The list gets its copy number, and each routine finds its own copy live.
  EXPECT_EQ(runs, (std::vector<RoutineRun>{{kShortTerm, 2, second}, {kSchD, 0, schD}, {kF1040, 0, 0}}));
  EXPECT_EQ(sys.screens.CurrentScreenType, kShortTerm);
  EXPECT_EQ(sys.forms[kShortTerm].CurrentCopy, second);
  EXPECT_EQ(sys.store.SwappedInType, kShortTerm);

  runs.clear();
  RecalcChain(sys, 0, kRecording);
  EXPECT_EQ(runs, (std::vector<RoutineRun>{{kF1040, 0, 0}}));
  EXPECT_EQ(sys.screens.CurrentScreenType, kF1040);
}

TEST_F(RecalcDriverTest, ChainOfAStatementGivesItsIndexAndStopsAtTheMainForm) {
  const int w2 = Add(kW2, 0, 95);
  const int other = Add(kW2, 0, 95);
  const int statement = Add(kStatement, other, forms::w2::BOX14_AMOUNT);

  RecalcChain(sys, statement, kRecording);

  EXPECT_EQ(runs,
            (std::vector<RoutineRun>{{kStatement, statement, statement}, {kW2, 2, other}, {kF1040, 0, 0}}));
  EXPECT_NE(w2, other);
  EXPECT_EQ(sys.screens.CurrentScreenType, kStatement);
  EXPECT_EQ(sys.forms[kStatement].CurrentCopy, statement);
}

TEST_F(RecalcDriverTest, ReturnComputesDownToTheMainFormThenUpAgain) {
  const int w2 = Add(kW2, 0, 95);
  const int schD = Add(kSchD, 0, 112);
  const int list = Add(kShortTerm, schD, 21);
  tk.CurrentAttr = 0x42;

  RecalcReturn(sys, kRecording);

  EXPECT_EQ(runs, (std::vector<RoutineRun>{{kShortTerm, 1, list},
                                           {kSchD, 0, schD},
                                           {kW2, 1, w2},
                                           {kF1040, 0, 0},
                                           {kW2, 1, w2},
                                           {kSchD, 0, schD},
                                           {kShortTerm, 1, list}}));
  EXPECT_EQ(statusDuringRun.substr(0, 18), "  Re-calculating..");
  EXPECT_EQ(tk.Screen().RowText(24), std::string(80, ' '));
  EXPECT_EQ(tk.CurrentAttr, 0x42);
}

TEST_F(RecalcDriverTest, ReturnSkipsFreeSlotsAndKeepsAShownMessage) {
  Add(kW2, 0, 95);
  Add(kW2, 0, 95);
  sys.store.copies[1].CopyType = 0;  // a slot freed by a deletion not yet compacted
  ui::PutString(tk, 24, 3, "Error with temp storage file");
  tk.MessageShown = 1;

  RecalcReturn(sys, kRecording);

  EXPECT_EQ(runs, (std::vector<RoutineRun>{{kW2, 2, 2}, {kF1040, 0, 0}, {kW2, 2, 2}}));
  EXPECT_EQ(tk.Screen().RowText(24).substr(2, 28), "Error with temp storage file");
}

// A main form whose line 0 is computed as 100, line 1 from line 0, line 2 from line 1.
void CalcThreeLines(core::System& sys, int) {
  FormLines main(sys, 1);
  const Amount a = main.Put(0, 100);
  const Amount b = main.Put(1, a + 1);
  main.Put(2, b * 2);
}

TEST_F(RecalcDriverTest, ALockedLineKeepsItsValueAndLaterLinesUseIt) {
  CalcTable table{};
  table[kF1040].routine = CalcThreeLines;
  const struct {
    std::uint8_t state;  // of line 0
    Amount line0, line1, line2;
  } cases[] = {
      {0, 100, 101, 202},
      {core::kOverriddenValue, 555, 556, 1112},
      {5, 555, 556, 1112},  // supplied by the copy at index 5
      {core::kOverriddenValue | 5, 555, 556, 1112},
  };
  for (const auto& c : cases) {
    FormLines main(sys, kF1040);
    sys.store.FieldStateOf(kF1040).fill(0);
    main.Put(0, 555);
    State(kF1040, 0) = c.state;
    RecalcReturn(sys, table);
    EXPECT_EQ(main.Value(0), c.line0) << int{c.state};
    EXPECT_EQ(main.Value(1), c.line1) << int{c.state};
    EXPECT_EQ(main.Value(2), c.line2) << int{c.state};
  }
}

// A main form that needs the IRA worksheet and adds it when the return has none.
void AddWorksheet(core::System& sys, int) {
  if (sys.forms[47].CopyCount == 0) AddFormCopy(sys, 47);
}

TEST_F(RecalcDriverTest, ACopyAddedOnTheWayDownIsComputedOnTheWayUp) {
  CalcTable table = kRecording;
  table[kF1040].routine = AddWorksheet;
  Add(kW2, 0, 95);

  RecalcReturn(sys, table);

  ASSERT_EQ(sys.store.LastCopyIndex, 2);
  EXPECT_EQ(sys.store.copies[2].CopyType, kIraWorksheet);
  EXPECT_EQ(runs, (std::vector<RoutineRun>{{kW2, 1, 1}, {kW2, 1, 1}, {kIraWorksheet, 0, 2}}));
}

TEST_F(RecalcDriverTest, CalcCopyCallsOnlyTheRoutinesOfRealTypes) {
  Add(kW2, 0, 95);
  const int second = Add(kW2, 0, 95);
  for (const int index : {-1, 3, 101}) CalcCopy(sys, index, kRecording);
  for (const int type : {0, 77, 255}) {
    sys.store.copies[1].CopyType = static_cast<std::uint8_t>(type);
    CalcCopy(sys, 1, kRecording);
  }
  EXPECT_TRUE(runs.empty());

  sys.store.copies[1].CopyType = kW2;
  CalcCopy(sys, second, kRecording);
  EXPECT_EQ(runs, (std::vector<RoutineRun>{{kW2, 2, sys.forms[kW2].CurrentCopy}}));
}

TEST_F(RecalcDriverTest, TheClientInformationRoutineOnlyMakesItsDataLive) {
  const int client = Add(kClient, 0, 84);
  Live(Add(kW2, 0, 95));
  FormLines(sys, kW2).Put(forms::w2::BOX1, 1234);

  CalcCopy(sys, client);

  EXPECT_EQ(sys.store.SwappedInType, kClient);
  EXPECT_EQ(FormLines(sys, kW2).Value(forms::w2::BOX1), 1234);
}

}  // namespace
}  // namespace kelvra::calc
