#include "ui/video.h"

#include "ui/window.h"
#include "ui_fixture.h"

namespace kelvra::ui {
namespace {

using fixture::UiTest;
using platform::AdapterKind;
using platform::PortAccess;

TEST(InitVideo, ModeSegmentAndSnowWaitPerAdapter) {
  const struct {
    AdapterKind kind;
    std::uint8_t startMode;
    std::uint8_t mode;
    int modeSets;
    std::uint16_t segment;
    std::uint8_t noSnowWait;
  } cases[] = {
      {AdapterKind::Vga, 3, 3, 0, 0xB800, 1},
      {AdapterKind::Vga, 2, 2, 0, 0xB800, 1},
      {AdapterKind::Vga, 4, 3, 1, 0xB800, 1},   // a graphics mode is left for text mode 3
      {AdapterKind::Vga, 0x13, 3, 1, 0xB800, 1},
      {AdapterKind::Cga, 3, 3, 0, 0xB800, 0},   // plain colour adapter: copies wait for retrace
      {AdapterKind::Cga, 4, 3, 1, 0xB800, 0},
      {AdapterKind::Mda, 7, 7, 0, 0xB000, 1},
  };
  for (const auto& c : cases) {
    platform::VirtualAdapter adapter(c.kind, c.startMode);
    platform::ScriptKeyboard keys;
    platform::VirtualConsole console;
    platform::FixedClock clock;
    Toolkit tk(adapter, keys, console, clock);
    adapter.SelectPage(2);
    InitVideo(tk);
    SCOPED_TRACE(static_cast<int>(c.startMode));
    EXPECT_EQ(adapter.GetMode(), c.mode);
    EXPECT_EQ(adapter.modeSets(), c.modeSets);
    EXPECT_EQ(adapter.page(), 0);
    EXPECT_EQ(tk.videoState.VideoSegment, c.segment);
    EXPECT_EQ(tk.videoState.NoSnowWait, c.noSnowWait);
  }
}

TEST_F(UiTest, CharacterOutputUsesCurrentAttrAndIsNotClipped) {
  tk.CurrentAttr = 0x4E;
  PutCharRepeat(tk, 3, 78, '=', 5);  // runs on into the next row, as in video memory
  EXPECT_EQ(Chars(3, 78, 3), "===");
  EXPECT_EQ(Chars(4, 1, 3), "== ");
  EXPECT_EQ(At(4, 2).attr, 0x4E);
  EXPECT_EQ(At(4, 3).attr, 0x07);

  tk.CurrentAttr = 0x1F;
  PutString(tk, 10, 5, "Tax\xCD");
  EXPECT_EQ(Chars(10, 5, 5), "Tax\xCD ");
  EXPECT_TRUE(AllAttr(10, 5, 8, 0x1F));
  EXPECT_EQ(ReadChar(tk, 10, 8), 0xCD);
  EXPECT_EQ(GetCursor(tk).row, 10);
  EXPECT_EQ(GetCursor(tk).column, 8);

  PutCharRepeat(tk, 25, 79, '#', 10);  // nothing lands past the end of the page
  EXPECT_EQ(Chars(25, 79, 2), "##");
}

TEST_F(UiTest, ClearRectBlanksExactlyTheRectangle) {
  tk.CurrentAttr = 0x07;
  for (int r = 4; r <= 8; ++r) PutCharRepeat(tk, r, 1, 'x', 80);
  tk.CurrentAttr = 0x30;
  ClearRect(tk, 5, 10, 7, 20);
  EXPECT_EQ(Chars(4, 10, 11), std::string(11, 'x'));
  EXPECT_EQ(Chars(6, 9, 13), "x" + std::string(11, ' ') + "x");
  EXPECT_TRUE(AllAttr(6, 10, 20, 0x30));
  EXPECT_EQ(Chars(8, 10, 11), std::string(11, 'x'));
}

TEST_F(UiTest, CursorHideShowKeepsTheStartUpShape) {
  screen().cursorStart = 11;
  screen().cursorEnd = 12;
  SaveCursorShape(tk);
  HideCursor(tk);
  EXPECT_EQ(screen().cursorStart, 0x20);
  EXPECT_EQ(screen().cursorEnd, 0);
  EXPECT_TRUE(GetCursor(tk).Hidden());
  SetCursor(tk, 7, 33);
  ShowCursor(tk);
  const CursorState c = GetCursor(tk);
  EXPECT_EQ(c.row, 7);
  EXPECT_EQ(c.column, 33);
  EXPECT_EQ(c.startLine, 11);
  EXPECT_EQ(c.endLine, 12);
}

TEST_F(UiTest, DrawBoxFramesAClearedInside) {
  DrawBox(tk, 9, 30, 13, 50);
  EXPECT_EQ(Chars(9, 30, 21), "\xC9" + std::string(19, '\xCD') + "\xBB");
  EXPECT_EQ(Chars(11, 30, 21), "\xBA" + std::string(19, ' ') + "\xBA");
  EXPECT_EQ(Chars(13, 30, 21), "\xC8" + std::string(19, '\xCD') + "\xBC");
  EXPECT_TRUE(AllAttr(9, 30, 50, tk.roles.AttrFrame));
  EXPECT_EQ(At(11, 30).attr, tk.roles.AttrFrame);
  EXPECT_TRUE(AllAttr(11, 31, 49, tk.roles.AttrMenu));
  EXPECT_EQ(At(11, 51).attr, 0x07);
}

class SaveRectTest : public UiTest {
 protected:
  void Fill() {
    for (int r = 1; r <= 25; ++r) {
      for (int c = 1; c <= 80; ++c) {
        screen().Set(r, c, static_cast<std::uint8_t>('A' + (r + c) % 26), static_cast<std::uint8_t>(r));
      }
    }
  }
};

TEST_F(SaveRectTest, CopiesRowsIntoTheBufferAndBack) {
  Fill();
  InitVideo(tk);
  const platform::ScreenMemory before = screen();
  SaveRect(tk, 3, 10, 5, 12, tk.ScreenSaveBuffer);
  // Row after row, three cells of (character, attribute) each.
  EXPECT_EQ(tk.ScreenSaveBuffer[0], before.At(3, 10).ch);
  EXPECT_EQ(tk.ScreenSaveBuffer[1], 3);
  EXPECT_EQ(tk.ScreenSaveBuffer[6], before.At(4, 10).ch);
  EXPECT_EQ(tk.ScreenSaveBuffer[17], 5);
  tk.CurrentAttr = 0x30;
  ClearRect(tk, 1, 1, 25, 80);
  RestoreRect(tk, 3, 10, 5, 12, tk.ScreenSaveBuffer);
  for (int r = 3; r <= 5; ++r) {
    for (int c = 10; c <= 12; ++c) EXPECT_EQ(At(r, c), before.At(r, c));
  }
  EXPECT_EQ(At(3, 9).ch, ' ');
  EXPECT_EQ(At(6, 10).ch, ' ');

  // The widest pop-up fills the buffer exactly.
  Fill();
  SaveRect(tk, 3, 1, 22, 80, tk.ScreenSaveBuffer);
  EXPECT_EQ(tk.ScreenSaveBuffer[3198], before.At(22, 80).ch);
}

TEST(SnowFreeCopy, OnlyAPlainColourAdapterSwitchesTheDisplayOffInRetrace) {
  for (const AdapterKind kind : {AdapterKind::Cga, AdapterKind::Vga, AdapterKind::Mda}) {
    platform::VirtualAdapter adapter(kind, kind == AdapterKind::Mda ? 7 : 3);
    platform::ScriptKeyboard keys;
    platform::VirtualConsole console;
    platform::FixedClock clock;
    Toolkit tk(adapter, keys, console, clock);
    InitVideo(tk);
    for (int pass = 0; pass < 2; ++pass) {
      adapter.ClearPortLog();
      if (pass == 0) {
        SaveRect(tk, 3, 1, 22, 80, tk.ScreenSaveBuffer);
      } else {
        RestoreRect(tk, 3, 1, 22, 80, tk.ScreenSaveBuffer);
      }
      const auto& log = adapter.ports();
      if (kind != AdapterKind::Cga) {
        EXPECT_TRUE(log.empty());
        continue;
      }
      // Status reads until one shows the retrace, then display off, copy, the BIOS's value.
      ASSERT_GE(log.size(), 3u);
      const std::size_t n = log.size();
      for (std::size_t i = 0; i + 2 < n; ++i) {
        EXPECT_FALSE(log[i].write);
        EXPECT_EQ(log[i].port, 0x3DA);
        EXPECT_EQ((log[i].value & 0x08) != 0, i + 3 == n) << i;
      }
      EXPECT_EQ(log[n - 2], (PortAccess{true, 0x3D8, 0x25}));
      EXPECT_EQ(log[n - 1], (PortAccess{true, 0x3D8, adapter.BiosModeControl()}));
    }
  }
}

}  // namespace
}  // namespace kelvra::ui
