// The toolkit on the virtual platform, with a small fixed set of screens.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pc_keys.h"
#include "platform/script_keyboard.h"
#include "platform/video_adapter.h"
#include "ui/toolkit.h"

namespace kelvra::ui::fixture {

class FixedScreenText final : public ScreenTextSource {
 public:
  ScreenPages* ScreenTextOf(std::uint8_t formType) override {
    ++lookups;
    const auto it = screens.find(formType);
    return it == screens.end() ? nullptr : &it->second;
  }
  std::map<std::uint8_t, ScreenPages> screens;
  int lookups = 0;
};

inline ScreenLine Text(int row, int column, std::string text, int colourClass = 0) {
  return ScreenLine{static_cast<std::uint8_t>(row | (colourClass << 6)),
                    static_cast<std::uint8_t>(column), std::move(text)};
}

inline ScreenLine Item(int row, int column, std::string text, int colourClass = 2) {
  ScreenLine line = Text(row, column, std::move(text), colourClass);
  line.rowByte = static_cast<std::uint8_t>(line.rowByte | 0x20);
  return line;
}

// A screen from its pages' lines: element p holds page p.
inline ScreenPages PagesOf(const std::vector<std::vector<ScreenLine>>& pages) {
  ScreenPages out;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    out.pageFirstLine[p] = static_cast<std::uint8_t>(out.lines.size());
    out.lines.insert(out.lines.end(), pages[p].begin(), pages[p].end());
    out.pageFirstLine[p + 1] = static_cast<std::uint8_t>(out.lines.size());
  }
  out.lastPage = static_cast<int>(pages.size()) - 1;
  return out;
}

inline platform::KeyPress KeyNamed(std::string_view name) {
  const auto key = platform::KeyFromName(name);
  EXPECT_TRUE(key.has_value()) << name;
  return key.value_or(platform::KeyPress{});
}

// A keyboard that can stay idle for a number of looks before each key, running a hook at
// each idle look, and that keeps a copy of the screen as it was when each key was read.
class RecordingKeyboard final : public platform::Keyboard {
 public:
  explicit RecordingKeyboard(const platform::ScreenMemory& screen) : screen_(screen) {}

  void Push(platform::KeyPress key, int idleLooksBefore = 0) { keys_.push_back({key, idleLooksBefore}); }

  bool KeyAvailable(int waitMs) override {
    waits.push_back(waitMs);
    if (keys_.empty()) throw platform::InputExhausted();
    if (keys_.front().idle > 0) {
      --keys_.front().idle;
      if (onIdle) onIdle();
      return false;
    }
    return true;
  }
  platform::KeyPress ReadKey() override {
    if (keys_.empty()) throw platform::InputExhausted();
    seen.push_back(screen_);
    const platform::KeyPress key = keys_.front().key;
    keys_.pop_front();
    return key;
  }
  std::uint16_t ShiftState() const override { return shift; }
  void SetShiftState(std::uint16_t state) override { shift = state; }

  std::function<void()> onIdle;
  std::vector<platform::ScreenMemory> seen;  // the screen at each key read
  std::vector<int> waits;
  std::uint16_t shift = 0;

 private:
  struct Pending {
    platform::KeyPress key;
    int idle;
  };
  const platform::ScreenMemory& screen_;
  std::deque<Pending> keys_;
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() { tk.screenText = &screens; }

  // Queues keys by their script names ("Down", "F10", "y").
  void Press(std::initializer_list<std::string_view> names) {
    for (const auto name : names) keys.Push(KeyNamed(name));
  }
  void Press(const std::vector<std::string>& names) {
    for (const auto& name : names) keys.Push(KeyNamed(name));
  }

  platform::ScreenMemory& screen() { return adapter.Memory(); }
  platform::Cell At(int row, int column) { return screen().At(row, column); }
  // The raw characters of a row from column, count cells long.
  std::string Chars(int row, int column, int count) {
    return screen().RowBytes(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(count));
  }
  // True when every cell of the row range has the attribute.
  bool AllAttr(int row, int first, int last, std::uint8_t attr) {
    for (int c = first; c <= last; ++c) {
      if (At(row, c).attr != attr) return false;
    }
    return true;
  }

  platform::VirtualAdapter adapter;
  platform::ScriptKeyboard keys;
  platform::VirtualConsole console;
  platform::FixedClock clock;
  FixedScreenText screens;
  Toolkit tk{adapter, keys, console, clock};
};

}  // namespace kelvra::ui::fixture
