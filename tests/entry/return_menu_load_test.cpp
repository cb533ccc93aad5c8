// The return menu's load key in the whole program: the return in memory is cleared, the load
// dialogue runs, and what it answers decides whether the editor opens or the menu stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/entry/program_run_fixture.h"

namespace kelvra::entry {
namespace {

class ReturnMenuLoadTest : public testing::ProgramRunTest {
 protected:
  // Runs the keys with a load dialogue that answers `answer` and an editor that only notes
  // the copy it is opened on.
  core::HeadlessResult RunLoading(std::string_view script, int answer) {
    core::UpperLayers upper;
    upper.LoadReturn = [this, answer](core::System& sys) {
      ++loads;
      clearedFirst = sys.CurrentReturnName == std::string(8, ' ') && sys.store.LastCopyIndex == 0 &&
                     sys.clientBlocks.InstructionLetter.Flag == 'N';
      return answer;
    };
    upper.EditForm = [this](core::System&, int copyIndex) { edited.push_back(copyIndex); };
    const auto keys = platform::ParseKeyScript(script);
    EXPECT_TRUE(keys.ok());
    return core::RunHeadless(keys.keys, {}, platform::EnvironmentFrom({{"KELVRA_HOME", home_.path()},
                                                                        {"KELVRA_DRIVE_B", KELVRA_DATA_DIR}}),
                             clock_, upper);
  }

  int loads = 0;
  bool clearedFirst = false;
  std::vector<int> edited;
};

TEST_F(ReturnMenuLoadTest, TheDialoguesAnswerDecidesWhereThePreparerGoes) {
  const struct {
    int answer;
    bool editorOpened;
    const char* shown;  // the menu on the screen once the keys ran out
  } cases[] = {
      {1, true, "MAIN MENU"},    // loaded: the editor, then back out of the return menu
      {27, false, "MAIN MENU"},  // left the list or failed: the return menu is left too
      {0, false, "TAX RETURN"},  // no returns there: the return menu stays
  };
  for (const auto& c : cases) {
    loads = 0;
    edited.clear();
    const core::HeadlessResult r = RunLoading("12", c.answer);
    EXPECT_EQ(loads, 1) << c.answer;
    EXPECT_TRUE(clearedFirst) << c.answer;
    EXPECT_EQ(edited, c.editorOpened ? std::vector<int>{0} : std::vector<int>{}) << c.answer;
    EXPECT_TRUE(Shows(r, c.shown)) << c.answer;
  }
}

}  // namespace
}  // namespace kelvra::entry
