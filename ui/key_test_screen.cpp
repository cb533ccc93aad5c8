#include "ui/key_test_screen.h"

#include <cstdio>
#include <deque>

#include "platform/pc_keys.h"
#include "ui/furniture.h"
#include "ui/video.h"
#include "ui/window.h"

namespace kelvra::ui {
namespace {

constexpr int kTop = 3, kLeft = 4, kBottom = 22, kRight = 77;
constexpr int kListTop = 8;
constexpr int kListRows = kBottom - kListTop;  // rows 8..21
constexpr int kBytesColumn = kLeft + 3;
constexpr std::size_t kLineWidth = kRight - kLeft - 5;

void DrawFrame(Toolkit& tk) {
  tk.CurrentAttr = tk.roles.AttrBlank;
  ClearRect(tk, 1, 1, 25, 80);
  DrawBox(tk, kTop, kLeft, kBottom, kRight);
  tk.CurrentAttr = tk.roles.AttrHot;
  PutString(tk, kTop + 1, kBytesColumn, "Kelvra key test");
  tk.CurrentAttr = tk.roles.AttrMenu;
  PutString(tk, kTop + 2, kBytesColumn, "Press keys to see what the terminal sends for them.");
  PutString(tk, kTop + 3, kBytesColumn, "Press Esc twice to leave.");
  tk.CurrentAttr = tk.roles.AttrHot;
  PutString(tk, kListTop - 1, kBytesColumn, "Bytes received");
  PutString(tk, kListTop - 1, kBytesColumn + 28, "Key");
  PutString(tk, kListTop - 1, kBytesColumn + 40, "Code");
}

void DrawList(Toolkit& tk, const std::deque<std::string>& lines) {
  tk.CurrentAttr = tk.roles.AttrMenu;
  for (int i = 0; i < kListRows; ++i) {
    const int row = kListTop + i;
    PutCharRepeat(tk, row, kBytesColumn, ' ', static_cast<int>(kLineWidth));
    if (static_cast<std::size_t>(i) < lines.size()) PutString(tk, row, kBytesColumn, lines[static_cast<std::size_t>(i)]);
  }
}

}  // namespace

std::string KeyTestLine(const std::string& bytes, platform::KeyPress key) {
  std::string hex;
  for (unsigned char c : bytes) {
    char two[4];
    std::snprintf(two, sizeof two, "%02x ", c);
    hex += two;
  }
  if (hex.size() > 26) hex = hex.substr(0, 23) + "...";
  hex.resize(28, ' ');
  std::string name = platform::KeyName(key);
  name.resize(12, ' ');
  char tail[40];
  std::snprintf(tail, sizeof tail, "%-5u (char %u, scan %u)", platform::KeyCodeOf(key), key.ch, key.scan);
  std::string line = hex + name + tail;
  if (line.size() > kLineWidth) line.resize(kLineWidth);
  return line;
}

void RunKeyTest(Toolkit& tk, const std::function<std::string()>& lastBytes) {
  DrawFrame(tk);
  HideCursor(tk);
  std::deque<std::string> lines;
  DrawList(tk, lines);
  ShowClock(tk);
  bool escBefore = false;
  for (;;) {
    WaitKey(tk);
    const platform::KeyPress key = tk.keyboard.ReadKey();
    lines.push_back(KeyTestLine(lastBytes ? lastBytes() : std::string(), key));
    if (lines.size() > static_cast<std::size_t>(kListRows)) lines.pop_front();
    DrawList(tk, lines);
    const bool esc = key.ch == 27;
    if (esc && escBefore) break;
    escBefore = esc;
  }
  tk.console.Present(tk.Screen());
}

}  // namespace kelvra::ui
