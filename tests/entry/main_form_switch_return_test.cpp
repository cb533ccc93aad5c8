// Changing a Form 1040A return with all three of its schedules into a Form 1040 return, over
// the compiled screens: each schedule becomes its Form 1040 form with every entry in the
// field of the same name, and what hung from the schedules and the main form hangs from the
// same lines of the new forms.
#include "entry/main_form_switch.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/f1040_fields.h"
#include "forms/f1040a_fields.h"
#include "forms/f2441_fields.h"
#include "forms/divlist_fields.h"
#include "forms/intlist_fields.h"
#include "forms/sch1_fields.h"
#include "forms/sch2_fields.h"
#include "forms/sch3_fields.h"
#include "forms/schb_fields.h"
#include "forms/schr_fields.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::entry {
namespace {

namespace f1040a = forms::f1040a;

class ScheduleChangeTest : public calc::testing::CompiledReturnTest {
 protected:
  ScheduleChangeTest() : CompiledReturnTest(f1040a::kFormType) {}
  const core::FormCopy& Copy(int index) { return sys.store.copies[static_cast<std::size_t>(index)]; }
  std::uint8_t StateOf(int index, std::uint8_t field) {
    Live(index);
    return sys.store.FieldStateOf(Copy(index).CopyType)[field];
  }
  std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

TEST_F(ScheduleChangeTest, TheSchedulesBecomeTheForm1040FormsWithTheirEntries) {
  const int interest = Add(forms::sch1::kFormType, f1040a::L8A);
  EnterText(interest, forms::sch1::INT_PAYER_1, "First Bank");
  Enter(interest, forms::sch1::INT_AMOUNT_1, 40'000);
  Override(interest, forms::sch1::L3, 1'000);
  const int list = Add(forms::intlist::kFormType, forms::sch1::INT_LIST, interest);

  const int care = Add(forms::sch2::kFormType, f1040a::L23A);
  EnterText(care, forms::sch2::NAME_1, "Day Care Center");
  Enter(care, forms::sch2::AMOUNT_1, 150'000);
  Enter(care, forms::sch2::L3, 1);

  const int elderly = Add(forms::sch3::kFormType, f1040a::L23B);
  Enter(elderly, forms::sch3::QUALIFYING_BOX, '1');

  ChangeToForm1040(sys);

  EXPECT_EQ(MainType(), forms::f1040::kFormType);
  EXPECT_EQ(Copy(interest).CopyType, forms::schb::kFormType);
  EXPECT_EQ(Copy(care).CopyType, forms::f2441::kFormType);
  EXPECT_EQ(Copy(elderly).CopyType, forms::schr::kFormType);
  for (const std::uint8_t gone : {forms::sch1::kFormType, forms::sch2::kFormType, forms::sch3::kFormType}) {
    EXPECT_EQ(CountOf(gone), 0) << int{gone};
  }

  EXPECT_EQ(Trimmed(Text(interest, forms::schb::INT_PAYER_1)), "First Bank");
  EXPECT_EQ(Value(interest, forms::schb::INT_AMOUNT_1), 40'000);
  EXPECT_EQ(Value(interest, forms::schb::L3), 1'000);
  EXPECT_EQ(StateOf(interest, forms::schb::L3), core::kOverriddenValue);
  EXPECT_EQ(Copy(list).ParentType, forms::schb::kFormType);
  EXPECT_EQ(Copy(list).ParentField, forms::schb::INT_LIST);

  EXPECT_EQ(Trimmed(Text(care, forms::f2441::NAME_1)), "Day Care Center");
  EXPECT_EQ(Value(care, forms::f2441::AMOUNT_1), 150'000);
  EXPECT_EQ(Value(care, forms::f2441::L3), 1);
  EXPECT_EQ(Value(elderly, forms::schr::QUALIFYING_BOX), '1');

  // The schedules hang from the Form 1040 lines that took the 1040A lines' places.
  EXPECT_EQ(Copy(interest).ParentType, forms::f1040::kFormType);
  EXPECT_EQ(Copy(interest).ParentField, forms::f1040::L8A);
  EXPECT_EQ(Copy(care).ParentField, forms::f1040::L41);
  EXPECT_EQ(Copy(elderly).ParentField, forms::f1040::L42);
  EXPECT_EQ(StateOf(0, forms::f1040::L8A), interest);
  EXPECT_EQ(StateOf(0, forms::f1040::L41), care);
}

TEST_F(ScheduleChangeTest, DividendRowsBeyondScheduleBGoIntoItsDividendList) {
  namespace sch1 = forms::sch1;
  const int schedule = Add(sch1::kFormType, f1040a::L8A);
  EnterText(schedule, sch1::DIV_PAYER_1, "Acme Fund");
  Enter(schedule, sch1::DIV_GROSS_1, 10'000);
  EnterText(schedule, sch1::DIV_PAYER_11, "Beta Trust");
  Enter(schedule, sch1::DIV_OWNER_11, '2');
  Enter(schedule, sch1::DIV_GROSS_11, 2'500);
  // Row 12 is empty and leaves no gap; row 13 holds an amount alone.
  Enter(schedule, sch1::DIV_GROSS_13, 32);

  ChangeToForm1040(sys);

  ASSERT_EQ(CountOf(forms::divlist::kFormType), 1);
  int list = 0;
  for (int i = 1; i <= sys.store.LastCopyIndex; ++i) {
    if (Copy(i).CopyType == forms::divlist::kFormType) list = i;
  }
  EXPECT_EQ(Copy(list).ParentType, forms::schb::kFormType);
  EXPECT_EQ(Copy(list).ParentField, forms::schb::DIV_LIST);
  EXPECT_EQ(Trimmed(Text(list, forms::divlist::PAYER_1)), "Beta Trust");
  EXPECT_EQ(Value(list, forms::divlist::OWNER_1), '2');
  EXPECT_EQ(Value(list, forms::divlist::GROSS_1), 2'500);
  EXPECT_EQ(Value(list, forms::divlist::GROSS_2), 32);
  EXPECT_EQ(Trimmed(Text(schedule, forms::schb::DIV_PAYER_1)), "Acme Fund");

  // Every dividend still counts in the schedule's total.
  RecalcAll();
  EXPECT_EQ(Value(schedule, forms::schb::DIV_LIST), 2'532);
  EXPECT_EQ(Value(schedule, forms::schb::L6), 12'532);
}

}  // namespace
}  // namespace kelvra::entry
