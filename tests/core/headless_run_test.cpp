// The whole program on the virtual screen, typing key scripts: start-up, the main and return
// menus, the exit screen and the fatal exit, over a fresh writable home.
#include "core/headless_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/key_script.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::core {
namespace {

class HeadlessRunTest : public ::testing::Test {
 protected:
  HeadlessResult Run(const char* script, std::vector<std::string> args = {},
                     std::map<std::string, std::string> extra = {}) {
    const auto keys = platform::ParseKeyScript(script);
    EXPECT_TRUE(keys.ok());
    std::map<std::string, std::string> variables = {{"KELVRA_HOME", home_.path()},
                                                    {"KELVRA_DRIVE_B", KELVRA_DATA_DIR}};
    for (auto& [name, value] : extra) variables[name] = value;
    return RunHeadless(keys.keys, args, platform::EnvironmentFrom(variables), clock_);
  }
  static std::string Row(const HeadlessResult& r, int row) { return r.screen.RowText(row); }
  static bool Shows(const HeadlessResult& r, const std::string& text) {
    return ScreenAsText(r.screen).find(text) != std::string::npos;
  }

  platform::testing::TempDir home_;
  platform::FixedClock clock_{platform::LocalTime{1994, 4, 15, 9, 5, 0}};
};

TEST_F(HeadlessRunTest, AFreshHomeStartsAtTheMainMenu) {
  const HeadlessResult result = Run("");
  EXPECT_TRUE(result.keysRanOut);
  const std::string text = ScreenAsText(result.screen);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  EXPECT_EQ(Row(result, 1).substr(65, 14), "04/15/94 09:05");
  EXPECT_TRUE(Shows(result, "MAIN MENU"));
  EXPECT_TRUE(Shows(result, "1  Prepare, load or continue a tax return"));
  EXPECT_EQ(Row(result, 25).substr(72, 2), "F0");
}

TEST_F(HeadlessRunTest, QuitShowsTheExitScreenAndWritesTheOptions) {
  const HeadlessResult result = Run("Q left over keys");
  EXPECT_FALSE(result.keysRanOut);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(Row(result, 10).substr(26, 26), "THANK YOU for using Kelvra");
  std::ifstream options(home_.path() + "/FI93.OPT");
  std::stringstream text;
  text << options.rdbuf();
  EXPECT_EQ(text.str().substr(0, 3), "AC:");
  EXPECT_NE(text.str().find("\nBC:\r\n"), std::string::npos);
}

TEST_F(HeadlessRunTest, SettingsThatCannotBeSavedAreNamedAtTheEnd) {
  EXPECT_EQ(Run("Q").warning, "");
  // A directory where the options file belongs: nothing can be written over it.
  std::filesystem::remove(home_.path() + "/FI93.OPT");
  std::filesystem::create_directory(home_.path() + "/FI93.OPT");
  const HeadlessResult result = Run("Q");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(Row(result, 10).substr(26, 26), "THANK YOU for using Kelvra");
  EXPECT_EQ(result.warning, "kelvra: the settings could not be saved in FI93.OPT\n");
}

TEST_F(HeadlessRunTest, TheFirstArgumentIsTheFirstMenuKey) {
  EXPECT_TRUE(Shows(Run("", {"1"}), "TAX RETURN"));
  const HeadlessResult quit = Run("", {"quit"});
  EXPECT_FALSE(quit.keysRanOut);
  EXPECT_TRUE(Shows(quit, "THANK YOU"));
  const HeadlessResult bad = Run("", {"x"});
  EXPECT_EQ(Row(bad, 24).substr(2, 13), "Invalid value");
  EXPECT_EQ(bad.beeps, 1);
}

TEST_F(HeadlessRunTest, ContinuingWithoutAReturnSaysSo) {
  const HeadlessResult result = Run("13");
  EXPECT_TRUE(Shows(result, "TAX RETURN"));
  EXPECT_EQ(Row(result, 24).substr(2, 35), "First load a tax return into memory");
}

TEST_F(HeadlessRunTest, WithoutTheProgramDiskTheRunEndsWithItsMessage) {
  const HeadlessResult result = Run("", {}, {{"KELVRA_DRIVE_B", home_.path() + "/nowhere"}});
  EXPECT_FALSE(result.keysRanOut);
  EXPECT_EQ(result.exitCode, 8);
  EXPECT_EQ(Row(result, 24).substr(2, 39), "Program disk not in B: or not installed");
  EXPECT_FALSE(std::filesystem::exists(home_.path() + "/FI93.OPT"));  // a fatal exit writes no options
}

TEST(ScreenAsText, MapsTheCodePageAndCutsTrailingBlanks) {
  platform::ScreenMemory screen;
  screen.Set(3, 1, 0xC9, 0x17);
  screen.Set(3, 2, 0xCD, 0x17);
  screen.Set(3, 3, 0xBB, 0x17);
  const std::string text = ScreenAsText(screen);
  EXPECT_EQ(text.substr(0, 2), "\n\n");
  EXPECT_EQ(text.substr(2, text.find('\n', 2) - 2), "╔═╗");
}

}  // namespace
}  // namespace kelvra::core
