// The program as it is put together: every hook the layers above the core hand down is set,
// and the commands whose function this version does not have yet say so.
#include "app/program_assembly.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/entry/program_run_fixture.h"

namespace kelvra::app {
namespace {

TEST(ProgramAssembly, SetsEveryHook) {
  const ProgramHooks hooks = AssembleProgram();
  std::vector<std::string> unset;
  int walked = 0;
  const auto collect = [&](std::string_view set, std::string_view name, bool isSet) {
    ++walked;
    if (!isSet) unset.push_back(std::string(set) + "." + std::string(name));
  };
  core::VisitHooks(hooks.upper,
                   [&](std::string_view name, bool isSet) { collect("UpperLayers", name, isSet); });
  entry::VisitHooks(hooks.editor,
                    [&](std::string_view name, bool isSet) { collect("EditorCommands", name, isSet); });
  print::VisitHooks(hooks.printRun,
                    [&](std::string_view name, bool isSet) { collect("PrintRunSteps", name, isSet); });
  EXPECT_EQ(walked, 10 + 18 + 6);
  EXPECT_EQ(unset, std::vector<std::string>{});
}

class NotAvailableTest : public entry::testing::ProgramRunTest {};

TEST_F(NotAvailableTest, CommandsNotBuiltSaySoOnTheMessageLine) {
  const struct {
    const char* keys;
    const char* what;
  } cases[] = {
      {"3", "convert prior-year returns"},
      {"6", "outside programs"},
      {"7", "directory program"},
      {"8", "Form 1040PC"},
      {"9", "update this year's returns"},
      {"11<F1>", "help in the editor"},
      {"11<F3>", "letters"},
      {"11<Alt-K>", "review"},
  };
  for (const auto& c : cases) {
    const core::HeadlessResult r = Run(c.keys);
    EXPECT_TRUE(r.keysRanOut) << c.what;
    EXPECT_NE(Row(r, 24).find("Not available in this version."), std::string::npos)
        << c.what << "\n"
        << core::ScreenAsText(r.screen);
    EXPECT_GE(r.beeps, 1) << c.what;
  }
}

}  // namespace
}  // namespace kelvra::app
