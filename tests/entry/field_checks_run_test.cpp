// The whole program with its field checks: a refused Social Security number keeps the
// preparer on the field with its message.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/headless_run.h"
#include "app/program_assembly.h"
#include "platform/key_script.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::entry {
namespace {

core::HeadlessResult RunProgram(const std::string& script, const std::string& home) {
  const auto keys = platform::ParseKeyScript(script);
  EXPECT_TRUE(keys.ok()) << script;
  platform::FixedClock clock{platform::LocalTime{1994, 4, 15, 9, 5, 0}};
  const std::map<std::string, std::string> variables = {{"KELVRA_HOME", home}, {"KELVRA_DRIVE_B", KELVRA_DATA_DIR}};
  return core::RunHeadless(keys.keys, {}, platform::EnvironmentFrom(variables), clock, app::ProgramUpperLayers());
}

TEST(FieldChecksRun, ARefusedNumberKeepsThePreparerOnTheField) {
  platform::testing::TempDir home;
  const std::string toSsn = "11<Tab><Tab><Tab><Tab><Tab>";
  const core::HeadlessResult refused = RunProgram(toSsn + "123-45-678X<Tab>", home.path());
  EXPECT_NE(refused.screen.RowText(24).find("Invalid value"), std::string::npos) << refused.screen.RowText(24);
  // Still on the number: what is typed next replaces it.
  const core::HeadlessResult corrected = RunProgram(toSsn + "123-45-678X<Tab>987654321<Tab>", home.path());
  EXPECT_NE(corrected.screen.RowText(8).find("number  987-65-4321"), std::string::npos) << corrected.screen.RowText(8);
}

}  // namespace
}  // namespace kelvra::entry
