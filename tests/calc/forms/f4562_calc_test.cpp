#include "calc/forms/f4562_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/copy_summary.h"
#include "forms/asset_fields.h"
#include "forms/f1040_fields.h"
#include "forms/f4562_fields.h"
#include "forms/schc_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace schc = forms::schc;
namespace f4562 = forms::f4562;
namespace asset = forms::asset;
namespace f1040 = forms::f1040;

// A Schedule C with a Form 4562 at line 13 and assets at the form's asset line, entered as the
// preparer types them.
class Form4562CalcTest : public testing::CompiledReturnTest {
 protected:
  Form4562CalcTest() {
    scheduleC = Add(schc::kFormType, f1040::L12);
    form = Add(f4562::kFormType, schc::L13, scheduleC);
  }
  int AddAsset(std::string_view description, std::string_view date, char method, Amount assetClass, Amount cost,
               char listed = ' ') {
    const int index = Add(asset::kFormType, f4562::ASSET_COUNT, form);
    EnterText(index, asset::DESCRIPTION, description);
    EnterText(index, asset::IN_SERVICE, date);
    Enter(index, asset::METHOD, method);
    Enter(index, asset::CLASS, assetClass);
    Enter(index, asset::COST, cost);
    if (listed != ' ') Enter(index, asset::LISTED, listed);
    return index;
  }

  int scheduleC = 0;
  int form = 0;
};

TEST_F(Form4562CalcTest, AFiveYearAssetAndACappedAutomobileReachScheduleCLine13) {
  const int computer = AddAsset("Computer", "03-15-93", '2', 2, 1'000'000);
  RecalcAll();
  EXPECT_EQ(Value(computer, asset::DEPRECIATION), 200'000);
  EXPECT_EQ(Text(computer, asset::CONVENTION), "HY");
  EXPECT_EQ(Value(computer, asset::RATE), 2000);
  EXPECT_EQ(Value(form, f4562::MACRS_DEPRECIATION_2), 200'000);  // line 14b, 5-year property
  EXPECT_EQ(Value(form, f4562::L20), 200'000);
  EXPECT_EQ(SummaryValue(sys, kForm4562Summary, 1, f4562_summary::kDepreciation), 200'000);
  EXPECT_EQ(Value(scheduleC, schc::L13), 200'000);

  const int car = AddAsset("Automobile", "06-01-93", '2', 2, 3'000'000, 'Y');
  RecalcAll();
  EXPECT_EQ(Value(car, asset::DEPRECIATION), 286'000);
  EXPECT_EQ(Value(car, asset::AUTO_LIMIT), 286'000);
  EXPECT_EQ(Text(form, f4562::LISTED_DESCRIPTION_1), "Automobile  ");  // texts are blank-filled
  EXPECT_EQ(Value(form, f4562::L19), 286'000);
  EXPECT_EQ(Value(form, f4562::ASSET_COUNT), 2);
  EXPECT_EQ(Value(scheduleC, schc::L13), 486'000);
}

TEST_F(Form4562CalcTest, Section179IsLimitedByTheBusinessIncomeEnteredOnLine11) {
  const int press = AddAsset("Press", "02-01-93", '2', 3, 1'000'000);
  Enter(press, asset::SECTION_179, 1'000'000);
  Enter(form, f4562::L11, 600'000);
  RecalcAll();
  EXPECT_EQ(Text(form, f4562::S179_DESCRIPTION_1), "Press       ");
  EXPECT_EQ(Value(form, f4562::L9), 1'000'000);
  EXPECT_EQ(Value(form, f4562::L12), 600'000);
  EXPECT_EQ(Value(form, f4562::L13), 400'000);
  EXPECT_EQ(Value(scheduleC, schc::L13), 600'000);
}

TEST_F(Form4562CalcTest, AScheduleCWithoutAForm4562KeepsTheDepreciationTypedOnLine13) {
  const int other = Add(schc::kFormType, f1040::L12);
  Enter(other, schc::L13, 123'400);
  RecalcAll();
  EXPECT_EQ(Value(other, schc::L13), 123'400);
  EXPECT_EQ(Value(scheduleC, schc::L13), 0);  // its form has no assets yet
}

}  // namespace
}  // namespace kelvra::calc
