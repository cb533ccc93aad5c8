// The whole program on the virtual screen with the form editor in it, typing a key script over a
// fresh writable home and the compiled program disk.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "core/headless_run.h"
#include "app/program_assembly.h"
#include "platform/key_script.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::entry::testing {

class ProgramRunTest : public ::testing::Test {
 protected:
  core::HeadlessResult Run(std::string_view script) {
    const auto keys = platform::ParseKeyScript(script);
    EXPECT_TRUE(keys.ok()) << script;
    const std::map<std::string, std::string> variables = {{"KELVRA_HOME", home_.path()},
                                                          {"KELVRA_DRIVE_B", KELVRA_DATA_DIR}};
    return core::RunHeadless(keys.keys, {}, platform::EnvironmentFrom(variables), clock_, app::ProgramUpperLayers());
  }
  static std::string Row(const core::HeadlessResult& r, int row) { return r.screen.RowText(row); }
  static bool Shows(const core::HeadlessResult& r, const std::string& text) {
    return core::ScreenAsText(r.screen).find(text) != std::string::npos;
  }

  platform::testing::TempDir home_;
  platform::FixedClock clock_{platform::LocalTime{1994, 4, 15, 9, 5, 0}};
};

}  // namespace kelvra::entry::testing
