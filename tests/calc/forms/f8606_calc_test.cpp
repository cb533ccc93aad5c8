#include "calc/forms/f8606_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f8606_fields.h"
#include "forms/irawk_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace f8606 = forms::f8606;

class Form8606Test : public testing::CompiledReturnTest {
 protected:
  Form8606Test() { worksheet_ = Add(forms::irawk::kFormType, f1040::L24A); }
  int Add8606() { return Add(f8606::kFormType, forms::irawk::FORM_8606, worksheet_); }
  Amount Published(int copy, int slot) { return SummaryValue(sys, kForm8606Summary, copy, slot); }

 private:
  int worksheet_ = 0;
};

TEST_F(Form8606Test, TheBasisLeavesItsShareOfTheDistributionsUntaxed) {
  struct Case {
    Amount basis, late, value, distributions;
    Amount ratio, nontaxable, basisAfter, taxable;
  };
  Enter(0, f1040::IRA_NONDEDUCTIBLE, 200'000);
  const int index = Add8606();
  for (const Case& c : {
           Case{300'000, 0, 2'000'000, 500'000, 2000, 100'000, 400'000, 400'000},
           // The contributions made in 1994 stay out of the spread and come back to the basis.
           Case{300'000, 200'000, 2'000'000, 500'000, 1200, 60'000, 440'000, 440'000},
           // A basis above everything in the IRAs makes the whole distribution untaxed.
           Case{3'000'000, 0, 0, 500'000, 10'000, 500'000, 2'700'000, 0},
           // No distributions: the basis carries over whole.
           Case{300'000, 100'000, 2'000'000, 0, 0, 0, 500'000, 0},
       }) {
    Enter(index, f8606::L2, c.basis);
    Enter(index, f8606::L4, c.late);
    Enter(index, f8606::L6, c.value);
    SetTotal(sys, totals::kIraGross, c.distributions);
    ComputeCopyAt(sys, index);
    EXPECT_EQ(Value(index, f8606::L3), 200'000 + c.basis);
    EXPECT_EQ(Value(index, f8606::L9), c.ratio) << c.basis << " " << c.late;
    EXPECT_EQ(Value(index, f8606::L10), c.nontaxable) << c.basis << " " << c.late;
    EXPECT_EQ(Value(index, f8606::L12), c.basisAfter) << c.basis << " " << c.late;
    EXPECT_EQ(Value(index, f8606::L13), c.taxable) << c.basis << " " << c.late;
    EXPECT_EQ(Published(1, f8606_summary::kTaxableDistributions), c.taxable);
    EXPECT_EQ(Published(1, f8606_summary::kNondeductible), 200'000);
  }
}

TEST_F(Form8606Test, ASecondCopyWithoutOwnerIsTheSpousesAndReadsTheSpousesFigures) {
  Enter(0, f1040::FILING_STATUS, '2');
  Enter(0, f1040::IRA_NONDEDUCTIBLE, 100'000);
  Enter(0, f1040::SPOUSE_IRA_NONDEDUCTIBLE, 150'000);
  SetTotal(sys, totals::kIraGross + 1, 40'000);
  const int yours = Add8606();
  const int spouses = Add8606();
  ComputeCopyAt(sys, yours);
  ComputeCopyAt(sys, spouses);
  EXPECT_EQ(Value(yours, f8606::OWNER), '1');
  EXPECT_EQ(Value(spouses, f8606::OWNER), '2');
  EXPECT_EQ(Value(yours, f8606::L1), 100'000);
  EXPECT_EQ(Value(spouses, f8606::L1), 150'000);
  EXPECT_EQ(Value(yours, f8606::L7), 0);
  EXPECT_EQ(Value(spouses, f8606::L7), 40'000);
  EXPECT_EQ(Published(2, f8606_summary::kOwner), '2');
  EXPECT_EQ(Published(2, f8606_summary::kTaxableDistributions), 0);  // all basis, no value left
}

}  // namespace
}  // namespace kelvra::calc
