// One recalculation leaves the figures a second would leave: a rule that reads a line the main
// computation figures later in the same run (the Capital Gain Tax Worksheet, decided on line
// 37 while Schedule D is computed) sees its final figure.
#include <gtest/gtest.h>

#include "calc/main_lines.h"
#include "forms/f1040_fields.h"
#include "forms/form_types.h"
#include "forms/schd_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace w2 = forms::w2;
namespace D = forms::schd;

class RecalcSettlingTest : public testing::CompiledReturnTest {
 protected:
  RecalcSettlingTest() { MainLines(sys).PutChar(f1040::FILING_STATUS, '1'); }

  int Job(Amount wages) {
    const int job = Add(w2::kFormType, f1040::L7_WAGES);
    Enter(job, w2::OWNER, '1');
    Enter(job, w2::BOX1, wages);
    return job;
  }
  Amount Line(f1040::Field line) { return MainLines(sys).Value(line); }
  // The figures a recalculation leaves on the main form.
  core::MainRecord MainFigures() { return sys.store.mainRecord; }
};

TEST_F(RecalcSettlingTest, TheCapitalGainWorksheetComesAndGoesWithTaxableIncomeInOneRecalculation) {
  const int job = Job(15'000'000);
  RecalcFrom(job);
  const int schd = Add(D::kFormType, f1040::L13);
  Enter(schd, D::LT_PRICE_1, 5'000'000);
  Enter(schd, D::LT_PRICE_1 + 1, 1'000'000);

  RecalcFrom(schd);
  ASSERT_EQ(CountOf(forms::type::SCHDTAX), 1);
  EXPECT_GT(Line(f1040::L38_CGTW), 0);
  EXPECT_EQ(Line(f1040::L38), Line(f1040::L38_CGTW));
  const core::MainRecord once = MainFigures();
  RecalcFrom(schd);
  EXPECT_EQ(MainFigures(), once);

  // Wages that leave taxable income below the 31% bracket take the worksheet and its tax.
  Enter(job, w2::BOX1, 100'000);
  RecalcFrom(job);
  EXPECT_EQ(CountOf(forms::type::SCHDTAX), 0);
  EXPECT_EQ(Line(f1040::L38_CGTW), 0);
  const core::MainRecord after = MainFigures();
  RecalcAll();
  EXPECT_EQ(MainFigures(), after);
}

// A main form whose figure never settles (each run adds one to what the run before left) runs
// a bounded number of times; one that reads only its own figures runs once.
int mainRuns = 0;
void NeverSettles(core::System& sys, int) {
  ++mainRuns;
  FormLines lines(sys, f1040::kFormType);
  lines.Put(f1040::L7, lines.Value(f1040::L7) + 1);
}
void Settles(core::System& sys, int) {
  ++mainRuns;
  FormLines lines(sys, f1040::kFormType);
  lines.Put(f1040::L7, 5);
  lines.Put(f1040::L23, lines.Value(f1040::L7));
}

TEST_F(RecalcSettlingTest, TheMainFormRunsAgainOnlyWhileItsFiguresMove) {
  struct Case {
    CalcRoutine routine;
    int runs;
  };
  for (const Case c : {Case{NeverSettles, 4}, Case{Settles, 1}}) {
    CalcTable table = CalcRoutines();
    table[f1040::kFormType].routine = c.routine;
    Settles(sys, 0);  // the figures a run before left
    mainRuns = 0;
    RecalcChain(sys, 0, table);
    EXPECT_EQ(mainRuns, c.runs);
    mainRuns = 0;
    RecalcReturn(sys, table);
    EXPECT_EQ(mainRuns, c.runs);
  }
}

}  // namespace
}  // namespace kelvra::calc
