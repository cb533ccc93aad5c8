// Emptying a type's live data, with the types that clear through another type first.
#include "core/copy_clear.h"

#include <gtest/gtest.h>

#include "tests/core/form_store_fixture.h"

namespace kelvra::core {
namespace {

using testing::FormStoreTest;

TEST_F(FormStoreTest, ClearingEmptiesEachClassAndTheStateBytes) {
  ASSERT_EQ(sys.screens.MakeScreenCurrent(kW2), 1);
  FillW2("ACME", 1000);
  ClearCopyData(sys, kW2);
  EXPECT_EQ(Text(kEmployer), std::string(10, ' '));
  EXPECT_EQ(sys.store.LiveData(kW2)[10], 0);  // the text keeps its NUL
  EXPECT_EQ(Number(kWages), 0);
  EXPECT_EQ(Number(kCount), 0);
  EXPECT_EQ(Number(kRetired), ' ');
  EXPECT_EQ(sys.store.FieldStateOf(kW2)[kWages], 0);
}

TEST_F(FormStoreTest, Form1040AClearsForm1040FirstAndTakesItsCopyAway) {
  // Form 1040's field 200 lies beyond the 1040A screen's fields: only clearing through the
  // 1040 screen reaches it.
  SetNumber(200, 123);
  sys.store.FieldStateOf(1)[200] = 7;
  ASSERT_EQ(sys.forms[1].CopyCount, 1);
  ASSERT_EQ(sys.screens.MakeScreenCurrent(2), 1);
  SetNumber(5, 55);
  ClearCopyData(sys, 2);
  EXPECT_EQ(sys.screens.CurrentScreenType, 2);
  EXPECT_EQ(sys.forms[1].CopyCount, 0);
  EXPECT_EQ(Number(5), 0);
  EXPECT_EQ(sys.store.FieldStateOf(2)[200], 0);
  ASSERT_EQ(sys.screens.MakeScreenCurrent(1), 1);
  EXPECT_EQ(Number(200), 0);
}

TEST_F(FormStoreTest, Schedule1ClearsThroughScheduleBAndKeepsTheWorkingRecord) {
  ASSERT_EQ(sys.screens.MakeScreenCurrent(4), 1);
  SetNumber(25, 444);
  sys.forms[4].CopyCount = 1;
  ASSERT_EQ(sys.screens.MakeScreenCurrent(38), 1);
  SetNumber(3, 383);
  // Schedule 1's screen does not reach byte 100 of the shared layout; Schedule B's does.
  sys.store.LiveData(38)[100] = 9;
  ClearCopyData(sys, 38);
  EXPECT_EQ(sys.forms[4].CopyCount, 0);
  EXPECT_EQ(sys.store.SwappedInType, 38);
  EXPECT_EQ(sys.screens.CurrentScreenType, 38);
  EXPECT_EQ(Number(3), 0);
  // Neither Schedule 1's old data nor Schedule B's came back over the cleared record.
  EXPECT_EQ(sys.store.LiveData(38)[100], 0);
}

TEST_F(FormStoreTest, ThePassiveActivityWorksheetsHaveNothingToClear) {
  for (const std::uint8_t t : {std::uint8_t{49}, std::uint8_t{50}, std::uint8_t{51}}) {
    sys.store.SwappedInType = t;
    sys.store.workingRecord[0] = 0x5A;
    sys.store.FieldStateOf(t)[0] = 3;
    ClearCopyData(sys, t);
    EXPECT_EQ(sys.store.workingRecord[0], 0x5A) << int{t};
    EXPECT_EQ(sys.store.FieldStateOf(t)[0], 3) << int{t};
  }
}

}  // namespace
}  // namespace kelvra::core
