#include "calc/forms/f4797_calc.h"

#include <gtest/gtest.h>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/f4797_fields.h"
#include "forms/f4797p_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace f4797 = forms::f4797;
namespace prop = forms::f4797p;
namespace f1040 = forms::f1040;

class Form4797CalcTest : public testing::CompiledReturnTest {
 protected:
  int AddForm() { return Add(f4797::kFormType, f1040::FORM_4797); }
  int AddProperty(int form, char kind, bool held, Amount price, Amount cost, Amount depreciation) {
    const int index = Add(prop::kFormType, f4797::PROPERTIES, form);
    Enter(index, prop::KIND, kind);
    Enter(index, prop::HELD_LONG, held ? 'Y' : 'N');
    Enter(index, prop::L22, price);
    Enter(index, prop::L23, cost);
    Enter(index, prop::L24, depreciation);
    return index;
  }
};

struct Sale {
  const char* what;
  char kind;
  bool held;
  Amount price, cost, depreciation, after1975, from1970;
  // Expected.
  Amount gain, recapture, section1231, ordinary;
};

class Form4797PropertyTest : public Form4797CalcTest, public ::testing::WithParamInterface<Sale> {};

TEST_P(Form4797PropertyTest, GainRecaptureAndSection1231Part) {
  const Sale& c = GetParam();
  const int form = AddForm();
  const int index = AddProperty(form, c.kind, c.held, c.price, c.cost, c.depreciation);
  Enter(index, prop::L28A, c.after1975);
  Enter(index, prop::L28D, c.from1970);
  ComputeCopyAt(sys, index);
  EXPECT_EQ(Value(index, prop::L26), c.gain) << c.what;
  EXPECT_EQ(Value(index, prop::L32), c.recapture) << c.what;
  const int copy = 1;
  EXPECT_EQ(SummaryValue(sys, kForm4797PropertySummary, copy, f4797p_summary::kSection1231), c.section1231) << c.what;
  EXPECT_EQ(SummaryValue(sys, kForm4797PropertySummary, copy, f4797p_summary::kRecapture) +
                SummaryValue(sys, kForm4797PropertySummary, copy, f4797p_summary::kShortTerm),
            c.ordinary)
      << c.what;
}

// Amounts in cents.
INSTANTIATE_TEST_SUITE_P(
    Cases, Form4797PropertyTest,
    ::testing::Values(
        // Machine bought for 10,000, depreciated 6,000, sold for 7,000: gain 3,000, all recaptured.
        Sale{"1245: gain within the depreciation", '1', true, 700'000, 1'000'000, 600'000, 0, 0, 300'000, 300'000, 0,
             300'000},
        // Sold for 12,000: gain 8,000, 6,000 recaptured, 2,000 section 1231.
        Sale{"1245: gain beyond the depreciation", '1', true, 1'200'000, 1'000'000, 600'000, 0, 0, 800'000, 600'000,
             200'000, 600'000},
        Sale{"1245: a loss recaptures nothing", '1', true, 300'000, 1'000'000, 600'000, 0, 0, -100'000, 0, -100'000,
             0},
        // Building: gain 50,000; additional depreciation 8,000 after 1975 and 3,000 before.
        Sale{"1250: additional depreciation of both periods", '2', true, 15'000'000, 12'000'000, 2'000'000, 800'000,
             300'000, 5'000'000, 1'100'000, 3'900'000, 1'100'000},
        // Gain 5,000 below the 8,000 after 1975: all of it ordinary, none left for the earlier period.
        Sale{"1250: the gain limits the recapture", '2', true, 10'500'000, 12'000'000, 2'000'000, 800'000, 300'000,
             500'000, 500'000, 0, 500'000},
        Sale{"other property: all section 1231", '3', true, 5'000'000, 4'000'000, 0, 0, 0, 1'000'000, 0, 1'000'000,
             0},
        Sale{"held one year or less: ordinary", '1', false, 1'200'000, 1'000'000, 100'000, 0, 0, 300'000, 100'000,
             0, 300'000}));

// Sections 1252, 1254 and 1255: the amount of the section's own line is recaptured as far as
// the gain goes; farmland's by the whole years it was held.
struct OtherRecapture {
  const char* what;
  char kind;
  const char* acquired;
  Amount price, amount;
  // Expected.
  Amount recapturable, recapture, section1231;
};

class Form4797OtherRecaptureTest : public Form4797CalcTest, public ::testing::WithParamInterface<OtherRecapture> {};

TEST_P(Form4797OtherRecaptureTest, TheSectionsAmountUpToTheGain) {
  const OtherRecapture& c = GetParam();
  const int form = AddForm();
  const int index = AddProperty(form, c.kind, true, c.price, 1'000'000, 0);
  EnterText(index, prop::ACQUIRED, c.acquired);
  EnterText(index, prop::SOLD, "06-15-93");
  const prop::Field amount = c.kind == '4' ? prop::L29A : c.kind == '5' ? prop::L30A : prop::L31A;
  const prop::Field limited = c.kind == '4' ? prop::L29C : c.kind == '5' ? prop::L30B : prop::L31B;
  Enter(index, amount, c.amount);
  ComputeCopyAt(sys, index);
  if (c.kind == '4') {
    EXPECT_EQ(Value(index, prop::L29B), c.recapturable) << c.what;
  }
  EXPECT_EQ(Value(index, limited), c.recapture) << c.what;
  EXPECT_EQ(Value(index, prop::L32), c.recapture) << c.what;
  EXPECT_EQ(Value(index, prop::L33), c.section1231) << c.what;
  EXPECT_EQ(SummaryValue(sys, kForm4797PropertySummary, 1, f4797p_summary::kRecapture), c.recapture) << c.what;
  EXPECT_EQ(SummaryValue(sys, kForm4797PropertySummary, 1, f4797p_summary::kRecaptured), 1) << c.what;
}

// Amounts in cents; every property cost 10,000.
INSTANTIATE_TEST_SUITE_P(
    Cases, Form4797OtherRecaptureTest,
    ::testing::Values(
        // Farmland sold for 16,000 with 4,000 of soil and water expenses deducted.
        OtherRecapture{"1252: within five years all of it", '4', "09-01-88", 1'600'000, 400'000, 400'000, 400'000,
                       200'000},
        OtherRecapture{"1252: in the sixth year 80%", '4', "06-16-87", 1'600'000, 400'000, 320'000, 320'000,
                       280'000},
        OtherRecapture{"1252: in the ninth year 20%", '4', "06-15-85", 1'600'000, 400'000, 80'000, 80'000, 520'000},
        OtherRecapture{"1252: after ten years nothing", '4', "06-15-83", 1'600'000, 400'000, 0, 0, 600'000},
        OtherRecapture{"1254: limited by the gain", '5', "01-10-90", 1'200'000, 500'000, 0, 200'000, 0},
        OtherRecapture{"1255: the excluded payments", '6', "01-10-90", 1'500'000, 100'000, 0, 100'000, 400'000},
        OtherRecapture{"1255: a loss recaptures nothing", '6', "01-10-90", 800'000, 100'000, 0, 0, -200'000}));

TEST_F(Form4797CalcTest, NetSection1231GainGoesToScheduleDBeyondPriorLossesAndOrdinaryToLine15) {
  const int form = AddForm();
  AddProperty(form, '1', true, 1'200'000, 1'000'000, 600'000);   // 6,000 recapture, 2,000 section 1231
  AddProperty(form, '3', true, 5'000'000, 4'000'000, 0);         // 10,000 section 1231
  AddProperty(form, '3', false, 100'000, 300'000, 0);            // 2,000 ordinary loss
  Enter(form, f4797::L8, 500'000);                              // 5,000 of prior losses
  RecalcAll();
  EXPECT_EQ(Value(form, f4797::L2), 1'000'000);
  EXPECT_EQ(Value(form, f4797::L6), 200'000);
  EXPECT_EQ(Value(form, f4797::L7), 1'200'000);
  EXPECT_EQ(Value(form, f4797::L9), 700'000);
  EXPECT_EQ(Value(form, f4797::L12), 500'000);
  EXPECT_EQ(Value(form, f4797::L13), 600'000);
  // -2,000 + 5,000 + 6,000.
  EXPECT_EQ(Value(form, f4797::L17), 900'000);
  EXPECT_EQ(Value(0, f1040::L15), 900'000);
  EXPECT_EQ(SummaryValue(sys, kScheduleDInputs, 1, schd_inputs::kForm4797Gain), 700'000);
}

TEST_F(Form4797CalcTest, ANetSection1231LossIsOrdinary) {
  const int form = AddForm();
  AddProperty(form, '3', true, 1'000'000, 3'000'000, 0);
  Enter(form, f4797::L8, 500'000);
  RecalcAll();
  EXPECT_EQ(Value(form, f4797::L7), -2'000'000);
  EXPECT_EQ(Value(form, f4797::L9), 0);
  EXPECT_EQ(Value(form, f4797::L11), -2'000'000);
  EXPECT_EQ(Value(form, f4797::L12), 0);
  EXPECT_EQ(Value(0, f1040::L15), -2'000'000);
}

}  // namespace
}  // namespace kelvra::calc
