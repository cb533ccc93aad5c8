#include "core/headless_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/key_script.h"

namespace kelvra::core {
namespace {

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::path(::testing::TempDir()) / ("kelvra-headless-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home_);
  }
  void TearDown() override { std::filesystem::remove_all(home_); }

  HeadlessResult Run(const char* script) {
    const auto keys = platform::ParseKeyScript(script);
    EXPECT_TRUE(keys.ok());
    const auto environment = platform::EnvironmentFrom({{"KELVRA_HOME", home_.string()}});
    return RunHeadless(keys.keys, {}, environment, clock_);
  }

  std::filesystem::path home_;
  platform::FixedClock clock_{platform::LocalTime{1994, 4, 15, 9, 5, 0}};
};

TEST_F(HeadlessRunTest, KeysRunningOutEndTheRunWithTheScreenAsItStands) {
  const HeadlessResult result = Run("abc");
  EXPECT_TRUE(result.keysRanOut);
  EXPECT_EQ(result.exitCode, 0);
  const std::string text = ScreenAsText(result.screen);
  // 25 lines; the clock on row 1 and the function-key slots on row 25.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  EXPECT_EQ(result.screen.RowText(1).substr(65, 14), "04/15/94 09:05");
  EXPECT_EQ(result.screen.RowText(25).substr(0, 10), "F1      F2");
  EXPECT_EQ(result.screen.RowText(25).substr(72, 2), "F0");
}

TEST_F(HeadlessRunTest, TheProgramEndingFirstGivesItsExitCode) {
  const HeadlessResult result = Run("<F10>left over keys");
  EXPECT_FALSE(result.keysRanOut);
  EXPECT_EQ(result.exitCode, 0);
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
