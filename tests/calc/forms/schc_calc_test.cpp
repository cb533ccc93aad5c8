#include "calc/forms/schc_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/copy_summary.h"
#include "forms/f1040_fields.h"
#include "forms/schc_fields.h"
#include "forms/w2_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::calc {
namespace {

namespace schc = forms::schc;
namespace f1040 = forms::f1040;

class ScheduleCCalcTest : public testing::CompiledReturnTest {
 protected:
  int AddScheduleC() { return Add(schc::kFormType, f1040::L12); }
  void Compute(int index) { ComputeCopyAt(sys, index); }
  Amount Published(int copy, int slot) { return SummaryValue(sys, kScheduleCSummary, copy, slot); }

  // A W-2 as its routine publishes it: owner, statutory box and wages.
  void W2(int copy, Amount owner, bool statutory, Amount wages) {
    Publish(sys, kW2Summary, copy, w2_summary::kOwner, owner);
    Publish(sys, kW2Summary, copy, w2_summary::kStatutory, statutory ? 1 : 0);
    Publish(sys, kW2Summary, copy, w2_summary::kWages, wages);
  }
};

TEST_F(ScheduleCCalcTest, NetProfitFromIncomeCostOfGoodsAndExpensesWithMealsCutByOneFifth) {
  const int index = AddScheduleC();
  Enter(index, schc::L1, 10'000'000);
  Enter(index, schc::L2, 100'000);
  Enter(index, schc::L6, 50'000);
  Enter(index, schc::L33, 500'000);  // cost of goods: 5,000 + 20,000 + 3,000 - 6,000
  Enter(index, schc::L34, 2'000'000);
  Enter(index, schc::L37, 300'000);
  Enter(index, schc::L39, 600'000);
  Enter(index, schc::L8, 120'000);
  Enter(index, schc::L13, 400'000);  // as entered until Forms 4562 feed it
  Enter(index, schc::L16B, 30'000);
  Enter(index, schc::L24A, 200'000);
  Enter(index, schc::L24B, 123'457);  // 20% is 24,691.40 cents
  Enter(index, schc::OTHER_AMOUNT_1, 15'000);
  Enter(index, schc::OTHER_AMOUNT_6, 5'000);
  Enter(index, schc::L30, 100'000);
  Compute(index);

  EXPECT_EQ(Value(index, schc::L3), 9'900'000);
  EXPECT_EQ(Value(index, schc::L38), 2'800'000);
  EXPECT_EQ(Value(index, schc::L40), 2'200'000);
  EXPECT_EQ(Value(index, schc::L4), 2'200'000);
  EXPECT_EQ(Value(index, schc::L5), 7'700'000);
  EXPECT_EQ(Value(index, schc::L7), 7'750'000);
  EXPECT_EQ(Value(index, schc::L24C), 24'691);
  EXPECT_EQ(Value(index, schc::L24D), 98'766);
  EXPECT_EQ(Value(index, schc::L46), 20'000);
  EXPECT_EQ(Value(index, schc::L27), 20'000);
  // 1,200 + 4,000 + 300 + 2,000 + 987.66 + 200; line 24b itself is not an expense line.
  EXPECT_EQ(Value(index, schc::L28), 868'766);
  EXPECT_EQ(Value(index, schc::L29), 6'881'234);
  EXPECT_EQ(Value(index, schc::L31), 6'781'234);
  EXPECT_EQ(Value(index, schc::OWNER), '1');

  EXPECT_EQ(Published(1, schc_summary::kOwner), '1');
  EXPECT_EQ(Published(1, schc_summary::kStatutory), 0);
  EXPECT_EQ(Published(1, schc_summary::kNetProfit), 6'781'234);
  EXPECT_EQ(Published(1, schc_summary::kMeals), 24'691);
}

TEST_F(ScheduleCCalcTest, ALossIsPublishedAsItStandsAndAnOverriddenDisallowanceIsUsed) {
  const int index = AddScheduleC();
  Enter(index, schc::L1, 100'000);
  Enter(index, schc::L24B, 500'000);
  Override(index, schc::L24C, 50'000);  // limited meals: the preparer's figure
  Compute(index);
  EXPECT_EQ(Value(index, schc::L24D), 450'000);
  EXPECT_EQ(Value(index, schc::L31), -350'000);
  EXPECT_EQ(Published(1, schc_summary::kNetProfit), -350'000);
  EXPECT_EQ(Published(1, schc_summary::kMeals), 50'000);
}

TEST_F(ScheduleCCalcTest, AStatutoryEmployeesReceiptsAreTheOwnersStatutoryW2Wages) {
  W2(1, '2', true, 1'500'000);
  W2(2, '2', false, 9'000'000);  // not statutory
  W2(3, '1', true, 4'000'000);   // the other person's
  W2(4, '2', true, 250'000);
  for (int n = 0; n < 4; ++n) Add(forms::w2::kFormType, f1040::L7_WAGES);

  const int index = AddScheduleC();
  Enter(index, schc::OWNER, '2');
  Enter(index, schc::STATUTORY_EMPLOYEE, 'X');
  Enter(index, schc::L1, 1);  // replaced by the wages
  Compute(index);
  EXPECT_EQ(Value(index, schc::L1), 1'750'000);
  EXPECT_EQ(Value(index, schc::L31), 1'750'000);
  EXPECT_EQ(Published(1, schc_summary::kOwner), '2');
  EXPECT_EQ(Published(1, schc_summary::kStatutory), 1);

  // Without the box, line 1 is the preparer's; an overridden line 1 stands even with it.
  Enter(index, schc::STATUTORY_EMPLOYEE, ' ');
  Enter(index, schc::L1, 300'000);
  Compute(index);
  EXPECT_EQ(Value(index, schc::L1), 300'000);
  EXPECT_EQ(Published(1, schc_summary::kStatutory), 0);
  Enter(index, schc::STATUTORY_EMPLOYEE, 'X');
  Override(index, schc::L1, 200'000);
  Compute(index);
  EXPECT_EQ(Value(index, schc::L1), 200'000);
}

TEST_F(ScheduleCCalcTest, TheProprietorIsNamedFromTheMainFormByOwner) {
  EnterText(0, f1040::FIRST_NAME, "JOHN Q");
  EnterText(0, f1040::LAST_NAME, "PUBLIC");
  EnterText(0, f1040::SPOUSE_FIRST_NAME, "JANE");
  EnterText(0, f1040::SPOUSE_SSN, "123-45-6789");
  const int index = AddScheduleC();
  Enter(index, schc::OWNER, '2');
  Compute(index);
  const auto trimmed = [](std::string text) { return text.erase(text.find_last_not_of(' ') + 1); };
  EXPECT_EQ(trimmed(Text(index, schc::PROPRIETOR_NAME)), "JANE PUBLIC");
  EXPECT_EQ(trimmed(Text(index, schc::SSN)), "123-45-6789");
}

}  // namespace
}  // namespace kelvra::calc
