// Looking for a key while a print runs: a keyboard whose every look is a system call (a real
// terminal) is looked at only every few milliseconds, any other one before every byte.
#include "print/toolkit_print_screen.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/video_adapter.h"

namespace kelvra::print {
namespace {

class CountingKeyboard final : public platform::Keyboard {
 public:
  explicit CountingKeyboard(bool costly) : costly_(costly) {}
  bool KeyAvailable(int) override {
    ++looks;
    return escTyped;
  }
  platform::KeyPress ReadKey() override {
    escTyped = false;
    return {27, 1};
  }
  std::uint16_t ShiftState() const override { return 0; }
  void SetShiftState(std::uint16_t) override {}
  bool LooksCostASystemCall() const override { return costly_; }

  int looks = 0;
  bool escTyped = false;

 private:
  bool costly_;
};

struct Screen {
  explicit Screen(bool costly) : keys(costly) {}
  CountingKeyboard keys;
  platform::VirtualAdapter adapter;
  platform::VirtualConsole console;
  platform::FixedClock clock;
  ui::Toolkit tk{adapter, keys, console, clock};
  ToolkitPrintScreen screen{tk};
};

TEST(ToolkitPrintScreen, ATerminalIsLookedAtEveryFewMillisecondsAndFirstAtOnce) {
  Screen s(true);
  s.keys.escTyped = true;
  EXPECT_EQ(s.screen.PolledKey(), 27);  // the first look is made at once
  const auto start = std::chrono::steady_clock::now();
  constexpr int kCalls = 200'000;
  for (int i = 0; i < kCalls; ++i) EXPECT_FALSE(s.screen.PolledKey());
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // At most one look per 10 ms interval the loop touched: the whole intervals that passed, the
  // one under way, and one more for the interval the loop started in (its start need not fall
  // on a look).
  const auto intervals = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 10;
  EXPECT_LE(s.keys.looks - 1, intervals + 2);
  EXPECT_LT(s.keys.looks, kCalls / 64);

  // An Esc typed now is seen within the next interval.
  s.keys.escTyped = true;
  const auto typed = std::chrono::steady_clock::now();
  while (!s.screen.PolledKey()) ASSERT_LT(std::chrono::steady_clock::now() - typed, std::chrono::seconds(5));
}

TEST(ToolkitPrintScreen, AScriptIsLookedAtBeforeEveryByte) {
  Screen s(false);
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(s.screen.PolledKey());
  EXPECT_EQ(s.keys.looks, 100);
  s.keys.escTyped = true;
  EXPECT_EQ(s.screen.PolledKey(), 27);
}

}  // namespace
}  // namespace kelvra::print
