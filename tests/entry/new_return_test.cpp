// Starting a new return of each main form: the copy counts, slot 0, the cleared main record,
// and the editor entered on the main form.
#include "core/new_return.h"

#include <gtest/gtest.h>

#include "tests/entry/editor_fixture.h"

namespace kelvra::entry::testing {
namespace {

TEST_F(EditorTest, ANewReturnClearsTheMainRecordAndOpensItsMainForm) {
  const struct {
    std::uint8_t type;
    int form1040Copies;
  } cases[] = {{1, 1}, {2, 0}, {76, 0}};
  for (const auto& c : cases) {
    SetNumber(kPlain, 4200);  // left by the return before
    sys.store.copies[0] = core::MainFormCopy(1);
    sys.forms[1].CopyCount = 1;
    sys.store.LastCopyIndex = 3;
    sys.ReturnUnchanged = 0;
    std::vector<int> edited;
    sys.upper.EditForm = [&](core::System& s, int copyIndex) {
      edited.push_back(copyIndex);
      EXPECT_EQ(s.screens.CurrentScreenType, c.type);
    };
    core::StartNewReturn(sys, c.type);
    EXPECT_EQ(edited, std::vector<int>{0}) << int{c.type};
    EXPECT_EQ(sys.store.copies[0], core::MainFormCopy(c.type)) << int{c.type};
    EXPECT_EQ(sys.store.LastCopyIndex, 0);
    EXPECT_EQ(sys.forms[c.type].CopyCount, 1) << int{c.type};
    EXPECT_EQ(sys.forms[1].CopyCount, c.form1040Copies) << int{c.type};
    EXPECT_EQ(sys.ReturnUnchanged, 1);
    EXPECT_EQ(sys.screens.MakeScreenCurrent(1), 1);
    EXPECT_EQ(Number(kPlain), 0) << int{c.type};
  }
}

}  // namespace
}  // namespace kelvra::entry::testing
