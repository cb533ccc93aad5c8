#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "calc/calc_routines.h"
#include "calc/copy_runs.h"
#include "core/form_access.h"
#include "calc/copy_summary.h"
#include "calc/forms/f1099r_calc.h"
#include "calc/forms/f5329_calc.h"
#include "calc/owner_details.h"
#include "forms/f1040_fields.h"
#include "forms/f1099r_fields.h"
#include "forms/f5329_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f1040 = forms::f1040;
namespace f5329 = forms::f5329;

class Form5329Test : public testing::CompiledReturnTest {
 protected:
  Form5329Test() { Enter(0, f1040::FILING_STATUS, '2'); }

  // A 1099-R copy as its routine would publish it.
  void Distribution(int copy, Amount owner, Amount taxable, Amount earlyMark) {
    Add(forms::f1099r::kFormType, f1040::L16B);
    Publish(sys, k1099RSummary, copy, r1099_summary::kOwner, owner);
    Publish(sys, k1099RSummary, copy, r1099_summary::kTaxable, taxable);
    Publish(sys, k1099RSummary, copy, r1099_summary::kEarly, earlyMark);
  }
  int AddForm() { return Add(f5329::kFormType, f1040::L51); }
  void Compute(int index, int copy = 1) {
    Live(index);
    CalcForm5329(sys, copy);
  }
};

// Each part on its own: the entries, and the lines the routine fills in.
struct PartCase {
  const char* name;
  std::initializer_list<std::pair<std::uint8_t, Amount>> entries;
  std::initializer_list<std::pair<std::uint8_t, Amount>> expected;
};

TEST_F(Form5329Test, EachPartFiguresItsTaxAndLine26SumsThem) {
  const PartCase cases[] = {
      {"excess contributions, limited by the IRA's value",
       {{f5329::L1, 50'000}, {f5329::L2, 80'000}, {f5329::L3, 20'000}, {f5329::L4, 10'000}, {f5329::IRA_VALUE, 60'000}},
       {{f5329::L6, 30'000}, {f5329::L7, 50'000}, {f5329::L8, 100'000}, {f5329::L9, 3'600}, {f5329::L26, 3'600}}},
      {"excess contributions, no IRA value entered",
       {{f5329::L1, 50'000}, {f5329::L2, 10'000}, {f5329::L5, 30'000}},
       {{f5329::L7, 0}, {f5329::L8, 50'000}, {f5329::L9, 3'000}}},
      {"excess accumulation, and a distribution above the requirement",
       {{f5329::L14, 400'000}, {f5329::L15, 150'000}},
       {{f5329::L16, 250'000}, {f5329::L17, 125'000}, {f5329::L26, 125'000}}},
      {"excess distributions above $150,000 and a lump sum above five times it, less the 10% tax",
       {{f5329::L18, 21'000'000}, {f5329::L19, 1'000'000}, {f5329::L22, 80'000'000}, {f5329::L24_OFFSET, 100'000}},
       {{f5329::L20, 20'000'000}, {f5329::L21, 15'000'000}, {f5329::L23, 10'000'000}, {f5329::L24, 1'500'000},
        {f5329::L25, 1'400'000}, {f5329::L26, 1'400'000}}},
      {"the grandfather election's threshold",
       {{f5329::GRANDFATHER, 'X'}, {f5329::L18, 15'000'000}},
       {{f5329::L21, 14'455'100}, {f5329::L23, 544'900}, {f5329::L24, 81'735}}},
      {"an offset larger than the tentative tax",
       {{f5329::L18, 15'100'000}, {f5329::L24_OFFSET, 90'000}},
       {{f5329::L24, 15'000}, {f5329::L25, 0}}},
  };
  const int index = AddForm();
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::uint8_t input : {f5329::L1, f5329::L2, f5329::L3, f5329::L4, f5329::L5, f5329::IRA_VALUE, f5329::L14,
                               f5329::L15, f5329::GRANDFATHER, f5329::L18, f5329::L19, f5329::L22, f5329::L24_OFFSET}) {
      Enter(index, input, 0);
    }
    for (const auto& [field, value] : c.entries) Enter(index, field, value);
    Compute(index);
    for (const auto& [field, value] : c.expected) EXPECT_EQ(Value(index, field), value) << "field " << int{field};
  }
}

TEST_F(Form5329Test, EarlyDistributionsOfTheOwnerOnlyAndTheExceptedOnesOnLine11) {
  Distribution(1, kTaxpayerOwner, 1'000'000, kTaxedEarly);
  Distribution(2, kTaxpayerOwner, 200'000, kExceptedEarly);
  Distribution(3, kSpouseOwner, 700'000, kTaxedEarly);  // the spouse's
  Distribution(4, kTaxpayerOwner, 900'000, 0);          // not early
  const int index = AddForm();
  Enter(index, f5329::L11_OTHER, 50'000);
  Compute(index);
  EXPECT_EQ(Value(index, f5329::OWNER), kTaxpayerOwner);
  EXPECT_EQ(Value(index, f5329::L10), 1'200'000);
  EXPECT_EQ(Value(index, f5329::L11), 250'000);
  EXPECT_EQ(Value(index, f5329::L12), 950'000);
  EXPECT_EQ(Value(index, f5329::L13), 95'000);
  // Exceptions are never more than the distributions.
  Enter(index, f5329::L11_OTHER, 5'000'000);
  Compute(index);
  EXPECT_EQ(Value(index, f5329::L11), 1'200'000);
  EXPECT_EQ(Value(index, f5329::L13), 0);
}

TEST_F(Form5329Test, TheSecondCopyIsTheSpousesUnlessTheOwnerIsEntered) {
  Distribution(1, kSpouseOwner, 300'000, kTaxedEarly);
  const int first = AddForm();
  const int second = AddForm();
  Compute(first, 1);
  Compute(second, 2);
  EXPECT_EQ(Value(first, f5329::OWNER), kTaxpayerOwner);
  EXPECT_EQ(Value(first, f5329::L10), 0);
  EXPECT_EQ(Value(second, f5329::OWNER), kSpouseOwner);
  EXPECT_EQ(Value(second, f5329::L13), 30'000);
}

// The main computation adds a copy for each person with an early distribution, owned by that
// person, and sums the copies' totals for line 51; a second run adds nothing more.
TEST_F(Form5329Test, TheMainComputationAddsACopyForThePersonWithAnEarlyDistribution) {
  Distribution(1, kSpouseOwner, 400'000, kTaxedEarly);
  SetTotal(sys, totals::kEarlyDistribution + 1, 1);
  EXPECT_EQ(ComputeRetirementPlanTaxes(sys), 40'000);
  ASSERT_EQ(CopyCountOf(sys, f5329::kFormType), 1);
  const int index = core::FindCopy(sys, f5329::kFormType, 1);
  EXPECT_EQ(Value(index, f5329::OWNER), kSpouseOwner);
  Distribution(2, kTaxpayerOwner, 100'000, kTaxedEarly);
  SetTotal(sys, totals::kEarlyDistribution, 1);
  EXPECT_EQ(ComputeRetirementPlanTaxes(sys), 50'000);
  ASSERT_EQ(CopyCountOf(sys, f5329::kFormType), 2);
  EXPECT_EQ(Value(core::FindCopy(sys, f5329::kFormType, 2), f5329::OWNER), kTaxpayerOwner);
  EXPECT_EQ(ComputeRetirementPlanTaxes(sys), 50'000);
  EXPECT_EQ(CopyCountOf(sys, f5329::kFormType), 2);
}

}  // namespace
}  // namespace kelvra::calc
