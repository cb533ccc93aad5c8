// The screen and keyboard toolkit's state, in one object that start-up creates and every
// screen receives by reference. The operations are free functions over it, one header per
// concern (video, window, screen_text_paint, key_bar, furniture, key_input, bar_menu,
// list_menu, yes_no, messages, word_table).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/screen_memory.h"
#include "platform/video_adapter.h"
#include "ui/attribute_roles.h"
#include "ui/key_codes.h"
#include "ui/screen_text.h"

namespace kelvra::ui {

inline constexpr std::uint16_t kColourVideoSegment = 0xB800;
inline constexpr std::uint16_t kMonoVideoSegment = 0xB000;
// Room for the largest pop-up background: 20 rows of 80 cells, two bytes each.
inline constexpr std::size_t kScreenSaveBufferBytes = 3200;
inline constexpr std::size_t kFunctionKeys = 10;
inline constexpr std::size_t kExitKeySlots = 25;
// A cursor start line with this bit set hides the cursor.
inline constexpr std::uint8_t kCursorHiddenLine = 0x20;

// Decided once by the display start-up.
struct VideoState {
  std::uint16_t VideoSegment = kColourVideoSegment;
  // 0 only on a plain colour graphics adapter, whose memory must be copied during retrace.
  std::uint8_t NoSnowWait = 1;
  // The cursor shape in force when the program started, restored by ShowCursor.
  std::uint8_t savedCursorStart = 6;
  std::uint8_t savedCursorEnd = 7;
};

// What the idle redraws last drew, so that they draw only on a change.
struct RedrawMemory {
  std::optional<std::uint16_t> lastShiftState;  // empty until the indicators are first drawn
  std::string lastTimeText;                     // "HH:MM"; empty until the clock is first drawn
};

struct Toolkit {
  Toolkit(platform::VideoAdapter& videoAdapter, platform::Keyboard& keys,
          platform::Console& hostConsole, platform::Clock& hostClock)
      : video(videoAdapter), keyboard(keys), console(hostConsole), clock(hostClock) {}

  platform::VideoAdapter& video;
  platform::Keyboard& keyboard;
  platform::Console& console;
  platform::Clock& clock;
  // Where the painter and the menus find a screen's text; set by the program core.
  ScreenTextSource* screenText = nullptr;

  char DisplayType = 'C';  // 'M' monochrome, 'C' colour
  VideoState videoState;
  std::uint8_t CurrentAttr = 0x17;  // used by every character write and clear
  AttributeRoles roles;
  std::array<std::uint8_t, kScreenSaveBufferBytes> ScreenSaveBuffer{};
  // Per function key F1..F10 an index into the key label table; above 0 the key is live.
  std::array<std::uint16_t, kFunctionKeys> KeyAssignment{};
  // Keys that end a menu or a field edit and go back to the caller; 0 is an empty slot.
  std::array<KeyCode, kExitKeySlots> ExitKeyList{};
  std::uint8_t MessageShown = 0;   // 1 while a numbered message is on row 24
  std::uint8_t PagingAllowed = 0;  // 1: PgUp and PgDn navigate field entry
  std::uint16_t MenuPosition = 0;  // line index of the current menu item; 0 = first item
  std::uint8_t InsertMode = 0;     // 1: typed characters are inserted; shared by all fields
  // The menu-screen file whose screens are form type 0 now; the core switches it and the
  // field display and input-screen checks that belong to one file's pages look at it.
  std::string MenuScreenFile = "FISCRN1.S93";
  RedrawMemory redraw;

  platform::ScreenMemory& Screen() { return video.Memory(); }
};

}  // namespace kelvra::ui
