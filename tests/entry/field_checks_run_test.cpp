// The whole program with its field checks: a refused Social Security number keeps the
// preparer on the field with its message.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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
  // The eleventh character ends the field; the refused number gives way to the old blank.
  const std::string toSsn = "11<Tab><Tab><Tab><Tab><Tab>";
  const core::HeadlessResult refused = RunProgram(toSsn + "123-45-678X", home.path());
  EXPECT_NE(refused.screen.RowText(24).find("Invalid value"), std::string::npos) << refused.screen.RowText(24);
  EXPECT_NE(refused.screen.RowText(8).find("number  ___-__-____"), std::string::npos) << refused.screen.RowText(8);
  // Still on the number: what is typed next goes into it.
  const core::HeadlessResult corrected = RunProgram(toSsn + "123-45-678X987654321<Tab>", home.path());
  EXPECT_NE(corrected.screen.RowText(8).find("number  987-65-4321"), std::string::npos) << corrected.screen.RowText(8);
}

// Dates the calendar does not have, letters in a ZIP code or a year: each refused with its
// message, the field showing the value it held before.
TEST(FieldChecksRun, ImpossibleDatesZipCodesAndYearsAreRefused) {
  struct Case {
    std::string script;
    std::string message;
    int row;
    std::string shown;
  };
  const std::string toBirthDate = "11<PgDn><PgDn><PgDn><PgDn><PgDn><PgDn><Tab><Tab><Tab>";
  std::string toZip = "11";
  for (int field = 0; field < 13; ++field) toZip += "<Enter>";
  const std::vector<Case> cases = {
      {toBirthDate + "023093", "No such date", 5, "born  __/__/__"},
      {toBirthDate + "043193", "No such date", 5, "born  __/__/__"},
      {toBirthDate + "022992", "TAX =", 5, "born  02/29/92"},  // 1992 had a leap day
      {toBirthDate + "022893<S-Tab>022993", "No such date", 5, "born  02/28/93"},
      {toZip + "12345<Enter><S-Tab>1234O<Enter>", "ZIP code: 5 digits", 12, "ZIP  12345     "},
      {toZip + "12345-6789", "TAX =", 12, "ZIP  12345-6789"},
      {"11<Tab><Tab>8O", "Year: two digits", 5, "19 __"},
      {"1102-30", "No such date", 4, "beginning  _____ ,"},
      {"1107-0106-3094", "TAX =", 5, "ending  06-30 , 19 94"},
  };
  for (const Case& c : cases) {
    platform::testing::TempDir home;
    const core::HeadlessResult run = RunProgram(c.script, home.path());
    EXPECT_NE(run.screen.RowText(24).find(c.message), std::string::npos) << c.script << "\n" << run.screen.RowText(24);
    EXPECT_NE(run.screen.RowText(c.row).find(c.shown), std::string::npos) << c.script << "\n" << run.screen.RowText(c.row);
  }
}

}  // namespace
}  // namespace kelvra::entry
