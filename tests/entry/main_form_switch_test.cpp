// Changing a Form 1040A return into a Form 1040 return: the main form's state bytes, a 1040A
// schedule becoming its Form 1040 form with its data, and the copies hanging from both.
#include "entry/main_form_switch.h"

#include <gtest/gtest.h>

#include "core/copy_add.h"
#include "core/copy_selection.h"
#include "tests/core/form_store_fixture.h"

namespace kelvra::entry::testing {
namespace {

class MainFormSwitchTest : public core::testing::FormStoreTest {
 protected:
  static constexpr std::uint8_t kSchedule1 = 38;
  static constexpr std::uint8_t kScheduleB = 4;
  // Form 1040A's fields lie at the places of Form 1040's fields ten further on, as its lines
  // lie at the places of Form 1040 lines of other numbers.
  static constexpr int kShift = 10;

  MainFormSwitchTest() {
    places_[2].clear();
    for (int i = 0; i < 160; ++i) places_[2].push_back({static_cast<std::uint16_t>(4 * (i + kShift)), 4, '$'});
    sys.store.places[2] = places_[2];
    sys.store.copies[0] = core::MainFormCopy(2);
  }

  void Live(std::uint8_t t, int index) {
    ASSERT_EQ(sys.screens.MakeScreenCurrent(t), 1);
    ASSERT_EQ(core::SelectCopy(sys, t, index), 1);
  }
  const core::FormCopy& Copy(int index) { return sys.store.copies[static_cast<std::size_t>(index)]; }
};

TEST_F(MainFormSwitchTest, EntriesStateAndAttachedCopiesMoveToTheLinesOfTheSamePlaces) {
  Live(2, 0);
  SetNumber(5, 77700);
  sys.store.FieldStateOf(2)[5] = core::kOverriddenValue;
  const int w2 = core::AddFormCopy(sys, kW2, 0, 20, 21);
  const int schedule = core::AddFormCopy(sys, kSchedule1, 0, 30, 30);
  ASSERT_GT(w2, 0);
  ASSERT_GT(schedule, 0);
  Live(kSchedule1, schedule);
  SetNumber(2, 12345);
  sys.store.FieldStateOf(kSchedule1)[2] = core::kOverriddenValue;
  const int onSchedule = core::AddFormCopy(sys, kW2, schedule, 7, 7);
  ASSERT_GT(onSchedule, 0);
  // Another W-2 made live since, so the schedule's data has to come back from where it waits.
  Live(kW2, w2);

  ChangeToForm1040(sys);

  EXPECT_EQ(Copy(0).CopyType, 1);
  Live(1, 0);
  EXPECT_EQ(Number(5 + kShift), 77700);
  EXPECT_EQ(sys.store.FieldStateOf(1)[5 + kShift], core::kOverriddenValue);
  EXPECT_EQ(sys.store.FieldStateOf(1)[5], 0);
  EXPECT_EQ(sys.store.FieldStateOf(1)[21 + kShift], w2);
  EXPECT_EQ(Copy(w2).ParentType, 1);
  EXPECT_EQ(Copy(w2).ParentField, 20 + kShift);
  EXPECT_EQ(Copy(w2).ParentField2, 21 + kShift);

  EXPECT_EQ(Copy(schedule).CopyType, kScheduleB);
  EXPECT_EQ(Copy(schedule).Ordinal, 1);
  EXPECT_EQ(Copy(schedule).ParentField, 30 + kShift);
  EXPECT_EQ(sys.forms[kScheduleB].CopyCount, 1);
  EXPECT_EQ(sys.forms[kScheduleB].FirstCopy, schedule);
  EXPECT_EQ(sys.forms[kSchedule1].CopyCount, 0);
  Live(kScheduleB, schedule);
  EXPECT_EQ(Number(2), 12345);
  EXPECT_EQ(sys.store.FieldStateOf(kScheduleB)[2], core::kOverriddenValue);
  EXPECT_EQ(Copy(onSchedule).ParentType, kScheduleB);
  EXPECT_EQ(Copy(onSchedule).ParentOrdinal, 1);
  EXPECT_EQ(Copy(onSchedule).ParentField, 7);
  EXPECT_EQ(sys.ReturnUnchanged, 0);
}

TEST_F(MainFormSwitchTest, AForm1040ReturnStaysAsItIs) {
  sys.store.copies[0] = core::MainFormCopy(1);
  sys.store.FieldStateOf(1)[3] = core::kOverriddenValue;
  sys.ReturnUnchanged = 1;
  ChangeToForm1040(sys);
  EXPECT_EQ(sys.store.FieldStateOf(1)[3], core::kOverriddenValue);
  EXPECT_EQ(sys.ReturnUnchanged, 1);
}

}  // namespace
}  // namespace kelvra::entry::testing
