#include "calc/forms/exempwk_calc.h"

#include <gtest/gtest.h>

#include "forms/exempwk_fields.h"
#include "forms/f1040_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace exempwk = forms::exempwk;

class ExemptionsWorksheetTest : public testing::CompiledReturnTest {};

TEST_F(ExemptionsWorksheetTest, TwoPercentGoesForEachStepOrPartOfAStepOverTheThreshold) {
  struct Case {
    char status;
    Amount agi;
    std::int16_t steps;
    Amount percent, deduction;
  };
  const int index = Add(exempwk::kFormType, f1040::L36);
  for (const Case& c : {
           Case{'1', 10'845'000, 0, 0, 470'000},
           Case{'1', 10'845'100, 1, 200, 460'600},
           Case{'1', 10'845'001, 1, 200, 460'600},  // a cent over is a part of a step
           Case{'1', 11'095'000, 1, 200, 460'600},
           Case{'1', 11'095'100, 2, 400, 451'200},
           Case{'1', 23'095'000, 49, 9'800, 9'400},  // $122,500 over: still a deduction
           Case{'1', 23'095'001, 0, 0, 0},           // beyond it: none
           Case{'3', 8'135'000 + 125'000, 1, 200, 460'600},
           Case{'3', 8'135'000 + 125'100, 2, 400, 451'200},
           Case{'2', 16'270'000, 0, 0, 470'000},
           Case{'4', 13'560'000 + 250'000, 1, 200, 460'600},
       }) {
    Enter(0, f1040::FILING_STATUS, c.status);
    Enter(0, f1040::L6E, 2);
    Enter(0, f1040::L32, c.agi);
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Value(index, exempwk::L2), 470'000);
    EXPECT_EQ(Value(index, exempwk::L6), c.steps) << c.status << " " << c.agi;
    EXPECT_EQ(Value(index, exempwk::L7), c.percent) << c.status << " " << c.agi;
    EXPECT_EQ(Value(index, exempwk::L9), c.deduction) << c.status << " " << c.agi;
    EXPECT_EQ(Value(0, f1040::L36), c.deduction) << c.status << " " << c.agi;
    EXPECT_EQ(Value(index, exempwk::L1), c.agi > Value(index, exempwk::L4) ? 'Y' : 'N');
  }
}

}  // namespace
}  // namespace kelvra::calc
