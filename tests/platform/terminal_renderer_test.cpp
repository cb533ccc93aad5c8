#include "platform/terminal_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.h"

namespace kelvra::platform {
namespace {

std::string Render(TerminalRenderer& r, const ScreenMemory& s) {
  std::string out;
  r.Render(s, out);
  return out;
}

ScreenMemory Filled(std::uint8_t attr) {
  ScreenMemory s;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) s.Set(row, col, ' ', attr);
  }
  return s;
}

// The SGR sequences in out, in order.
std::vector<std::string> Sgrs(const std::string& out) {
  std::vector<std::string> found;
  for (std::size_t i = out.find("\x1b["); i != std::string::npos; i = out.find("\x1b[", i + 1)) {
    std::size_t j = i + 2;
    while (j < out.size() && ((out[j] >= '0' && out[j] <= '9') || out[j] == ';')) ++j;
    if (j < out.size() && out[j] == 'm') found.push_back(out.substr(i, j - i + 1));
  }
  return found;
}

// The pen a screen of one attribute is drawn with: the SGR after the opening reset.
std::string PenFor(std::uint8_t attr, DisplayOptions options = {}) {
  TerminalRenderer r(options);
  const auto sgrs = Sgrs(Render(r, Filled(attr)));
  return sgrs.size() >= 2 ? sgrs[1] : "";
}

TEST(TerminalRenderer, FirstRenderRepaintsEverything) {
  TerminalRenderer r;
  ScreenMemory s;
  s.Set(25, 80, 'Z', 0x07);
  const std::string out = Render(r, s);
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
  EXPECT_NE(out.find('Z'), std::string::npos);
  EXPECT_EQ(Render(r, s), "");  // nothing changed: nothing sent
  r.Invalidate();
  EXPECT_EQ(Render(r, s), out);
}

TEST(TerminalRenderer, OneCellChangeSendsOnlyThatCell) {
  TerminalRenderer r;
  ScreenMemory s = Filled(0x17);
  Render(r, s);
  s.Set(10, 40, 'X', 0x17);
  const std::string same = Render(r, s);
  EXPECT_EQ(same, "\x1b[10;40HX\x1b[H");  // the cell, then the cursor back home
  s.Set(12, 7, 'Y', 0x4E);                // yellow on red: the red and blue bits swapped
  const std::string other = Render(r, s);
  EXPECT_EQ(other, "\x1b[12;7H\x1b[93;41mY\x1b[H");
  EXPECT_LT(other.size(), 32u);
}

TEST(TerminalRenderer, NearbyChangesShareOneCursorMove) {
  TerminalRenderer r;
  ScreenMemory s = Filled(0x07);
  Render(r, s);
  s.Set(5, 10, 'a', 0x07);
  s.Set(5, 13, 'b', 0x07);
  s.Set(5, 60, 'c', 0x07);
  EXPECT_EQ(Render(r, s), "\x1b[5;10Ha  b\x1b[5;60Hc\x1b[H");
}

TEST(TerminalRenderer, ColoursSwapRedAndBlue) {
  // PC colour number -> ANSI colour number.
  const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int pc = 0; pc < 8; ++pc) {
    const int other = 7 - pc;
    const auto attr = static_cast<std::uint8_t>(pc | (other << 4));
    EXPECT_EQ(PenFor(attr), "\x1b[" + std::to_string(30 + ansi[pc]) + ";" + std::to_string(40 + ansi[other]) + "m")
        << "attribute " << int(attr);
  }
  EXPECT_EQ(PenFor(0x1F), "\x1b[97;44m");  // bright white on blue
  EXPECT_EQ(PenFor(0x08), "\x1b[90;40m");  // dark grey
}

TEST(TerminalRenderer, BitSevenBlinksOrBrightensTheBackground) {
  EXPECT_EQ(PenFor(0x9F), "\x1b[97;44;5m");
  EXPECT_EQ(PenFor(0x9F, {.monochrome = false, .blink = false}), "\x1b[97;104m");
  // Leaving blink switches only blink off.
  TerminalRenderer r;
  ScreenMemory s = Filled(0x9F);
  Render(r, s);
  s.Set(1, 2, 'q', 0x1F);
  EXPECT_EQ(Render(r, s), "\x1b[1;2H\x1b[25mq\x1b[H");
}

TEST(TerminalRenderer, MonochromeAttributes) {
  const DisplayOptions mono{.monochrome = true, .blink = true};
  EXPECT_EQ(PenFor(0x07, mono), "");  // normal: the terminal's own colours, no SGR at all
  EXPECT_EQ(PenFor(0x0F, mono), "\x1b[1m");
  EXPECT_EQ(PenFor(0x01, mono), "\x1b[4m");
  EXPECT_EQ(PenFor(0x09, mono), "\x1b[1;4m");
  EXPECT_EQ(PenFor(0x70, mono), "\x1b[7m");
  EXPECT_EQ(PenFor(0x87, mono), "\x1b[5m");
  EXPECT_EQ(PenFor(0x87, {.monochrome = true, .blink = false}), "");
  EXPECT_EQ(PenFor(0x17, mono), "");  // colours mean nothing on a monochrome display

  // Black on black shows nothing, whatever the character, and drops a reverse pen.
  TerminalRenderer r(mono);
  ScreenMemory s = Filled(0x70);
  Render(r, s);
  s.Set(3, 3, 'X', 0x00);
  s.Set(3, 4, 'W', 0x08);
  EXPECT_EQ(Render(r, s), "\x1b[3;3H\x1b[0m  \x1b[H");
}

TEST(TerminalRenderer, AllCodesGoThroughTheCodePage) {
  TerminalRenderer r;
  ScreenMemory s;
  for (int code = 0; code < 256; ++code) s.Set(1 + code / 80, 1 + code % 80, static_cast<std::uint8_t>(code), 0x07);
  const std::string out = Render(r, s);
  for (int code = 1; code < 256; ++code) {
    EXPECT_NE(out.find(Cp437ToUtf8(static_cast<std::uint8_t>(code))), std::string::npos) << code;
  }
  EXPECT_EQ(out.find('\x07'), std::string::npos);  // no raw control characters reach the terminal
  EXPECT_EQ(out.find('\x08'), std::string::npos);
}

TEST(TerminalRenderer, CursorHideShowAndMoveSentOnlyOnChange) {
  TerminalRenderer r;
  ScreenMemory s;
  const std::string first = Render(r, s);
  EXPECT_NE(first.find("\x1b[?25h"), std::string::npos);
  s.cursorStart = 0x20;
  EXPECT_EQ(Render(r, s), "\x1b[?25l");
  EXPECT_EQ(Render(r, s), "");
  s.cursorRow = 5;
  s.cursorCol = 10;
  EXPECT_EQ(Render(r, s), "");  // a hidden cursor's moves are not sent
  s.cursorStart = 6;
  EXPECT_EQ(Render(r, s), "\x1b[5;10H\x1b[?25h");
  s.cursorCol = 11;
  EXPECT_EQ(Render(r, s), "\x1b[5;11H");
}

TEST(TerminalRenderer, TooSmallShowsTheNoticeUntilEnlarged) {
  TerminalRenderer r;
  ScreenMemory s;
  Render(r, s);
  r.SetTerminalSize(20, 60);
  ASSERT_TRUE(r.TooSmall());
  const std::string notice = Render(r, s);
  EXPECT_NE(notice.find("\x1b[?25l"), std::string::npos);
  // The text, put together from its wrapped lines, none wider than the terminal.
  std::string text;
  std::size_t i = 0;
  while (i < notice.size()) {
    if (notice[i] == '\x1b') {
      while (i < notice.size() && !(notice[i] >= '@' && notice[i] <= '~' && notice[i] != '[')) ++i;
      ++i;
      if (!text.empty() && text.back() != ' ') text += ' ';
      continue;
    }
    text += notice[i++];
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  EXPECT_EQ(text,
            "Kelvra needs a terminal of at least 80 columns by 25 rows (this one is 60x20). Please enlarge the "
            "window.");
  s.Set(1, 1, 'Q', 0x07);
  EXPECT_EQ(Render(r, s), "");  // the notice stays until the size changes

  r.SetTerminalSize(25, 80);
  const std::string back = Render(r, s);
  EXPECT_EQ(back.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
  EXPECT_NE(back.find('Q'), std::string::npos);
  EXPECT_NE(back.find("\x1b[?25h"), std::string::npos);
}

TEST(TerminalRenderer, NarrowTerminalWrapsTheNotice) {
  TerminalRenderer r;
  r.SetTerminalSize(25, 10);
  const std::string out = Render(r, ScreenMemory{});
  EXPECT_NE(out.find("Kelvra"), std::string::npos);
  EXPECT_NE(out.find("enlarge"), std::string::npos);
  EXPECT_EQ(out.find("Kelvra needs"), std::string::npos);  // 12 characters do not fit in 10
}

TEST(TerminalRenderer, TypicalFullRepaintIsSmall) {
  // Blue text screen, a box in cyan, the key bar on row 25.
  ScreenMemory s = Filled(0x17);
  const char* line = "Form 1040  U.S. Individual Income Tax Return  1993";
  for (int row = 3; row <= 22; ++row) {
    for (int k = 0; line[k] != '\0'; ++k) s.Set(row, 3 + k, static_cast<std::uint8_t>(line[k]), 0x17);
    s.Set(row, 60, 0xBA, 0x3F);
    for (int col = 61; col < 79; ++col) s.Set(row, col, static_cast<std::uint8_t>('0' + col % 10), 0x30);
    s.Set(row, 79, 0xBA, 0x3F);
  }
  for (int key = 0; key < 10; ++key) {
    s.Set(25, key * 8 + 1, 'F', 0x1B);
    s.Set(25, key * 8 + 2, static_cast<std::uint8_t>('0' + (key + 1) % 10), 0x1B);
    for (int k = 0; k < 6; ++k) s.Set(25, key * 8 + 3 + k, "Label "[k], 0x71);
  }
  TerminalRenderer r;
  EXPECT_LT(Render(r, s).size(), 12u * 1024u);
}

}  // namespace
}  // namespace kelvra::platform
