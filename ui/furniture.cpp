#include "ui/furniture.h"

#include <cstdio>
#include <string>

#include "ui/video.h"

namespace kelvra::ui {

namespace {

constexpr int kNumColumn = 56;
constexpr int kCapsColumn = 60;
constexpr int kDateColumn = 66;
constexpr int kTimeColumn = 75;
// How long one look for a key waits before the clock and indicators are checked again.
constexpr int kPollMs = 200;

std::string TwoDigits(int a, int b, int c, char separator) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d%c%02d%c%02d", a % 100, separator, b % 100, separator,
                c % 100);
  return text;
}

// Runs a redraw with the cursor hidden, then puts the cursor and CurrentAttr back.
template <typename Draw>
void Redraw(Toolkit& tk, Draw draw) {
  const CursorState cursor = GetCursor(tk);
  const std::uint8_t attr = tk.CurrentAttr;
  HideCursor(tk);
  draw();
  tk.CurrentAttr = attr;
  RestoreCursor(tk, cursor);
}

}  // namespace

bool ShowIndicators(Toolkit& tk, bool force) {
  const std::uint16_t shift = tk.keyboard.ShiftState();
  if (!force && tk.redraw.lastShiftState == shift) return false;
  tk.redraw.lastShiftState = shift;
  Redraw(tk, [&] {
    tk.CurrentAttr = tk.roles.AttrStatus;
    PutString(tk, kMessageRow, kCapsColumn, (shift & platform::kShiftCapsLock) != 0 ? "CAPS" : "    ");
    PutString(tk, kMessageRow, kNumColumn, (shift & platform::kShiftNumLock) != 0 ? "NUM" : "   ");
  });
  return true;
}

bool ShowClock(Toolkit& tk) {
  const platform::LocalTime now = tk.clock.Now();
  const std::string time = TwoDigits(now.hour, now.minute, now.second, ':').substr(0, 5);
  if (time == tk.redraw.lastTimeText) return false;
  Redraw(tk, [&] {
    tk.redraw.lastTimeText = time;
    const std::string date = TwoDigits(now.month, now.day, now.year, '/');
    tk.CurrentAttr = tk.roles.AttrBright;
    PutString(tk, 1, kDateColumn, date);
    PutString(tk, 1, kTimeColumn, time);
  });
  return true;
}

void WaitKey(Toolkit& tk) {
  tk.console.Present(tk.Screen());
  while (!tk.keyboard.KeyAvailable(kPollMs)) {
    ShowIndicators(tk, false);
    ShowClock(tk);
    // Presenting an unchanged screen sends nothing; it also lets the terminal console catch
    // up with a window that was resized or a program continued after a stop.
    tk.console.Present(tk.Screen());
  }
  if (tk.MessageShown == 1) {
    Redraw(tk, [&] {
      ClearMessageArea(tk);
      tk.MessageShown = 0;
    });
  }
}

void ClearMessageArea(Toolkit& tk) {
  tk.CurrentAttr = tk.roles.AttrBlank;
  ClearRect(tk, kMessageRow, 1, kMessageRow, kMessageAreaEnd);
}

}  // namespace kelvra::ui
