#include <string>
#include <vector>

#include "platform/name_locks.h"
#include "returns/load_dialogue.h"
#include "tests/returns/directory_fixture.h"

namespace kelvra::returns::testing {
namespace {

class LoadDialogueTest : public DirectoryTest {
 protected:
  // Records the name it was asked to read and answers as told.
  ReturnReader Reader(int answer) {
    return [this, answer](core::System& s) {
      readNames.push_back(s.CurrentReturnName);
      notice = Row(24);
      return answer;
    };
  }
  std::vector<std::string> readNames;
  std::string notice;
};

TEST_F(LoadDialogueTest, LoadsTheReturnChosen) {
  SaveReturns({"ANN", "BOB"});
  ASSERT_TRUE(WithKeys("b<Enter>", [&] { EXPECT_EQ(LoadDialogue(sys, list, Reader(1)), 1); }));
  EXPECT_EQ(readNames, (std::vector<std::string>{"BOB     "}));
  EXPECT_NE(notice.find("Loading tax return..."), std::string::npos);
  EXPECT_EQ(Row(24).find("Loading"), std::string::npos);
  // The return chosen is now open in this program: other programs may read it, not save it.
  EXPECT_TRUE(sys.openReturn.HoldsOpenLock());
  EXPECT_EQ(platform::NameLock::For(platform::NameLockFileIn(tmp.Sub("c/TAX")), "BOB").TestOpenLock(),
            platform::NameLock::Result::kHeldElsewhere);
}

TEST_F(LoadDialogueTest, LeavingFailingAndNothingToLoad) {
  EXPECT_EQ(LoadDialogue(sys, list, Reader(1)), 0);
  SaveReturns({"ANN"});
  sys.options.DirectoryStale = true;
  ASSERT_TRUE(WithKeys("<Esc>", [&] { EXPECT_EQ(LoadDialogue(sys, list, Reader(1)), 27); }));
  ASSERT_TRUE(WithKeys("<Enter>", [&] { EXPECT_EQ(LoadDialogue(sys, list, Reader(0)), 27); }));
  EXPECT_EQ(readNames, (std::vector<std::string>{"ANN     "}));
}

}  // namespace
}  // namespace kelvra::returns::testing
