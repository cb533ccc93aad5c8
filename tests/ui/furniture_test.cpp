#include "ui/furniture.h"

#include "ui/key_bar.h"
#include "ui/key_input.h"
#include "ui/messages.h"
#include "ui/video.h"
#include "ui_fixture.h"

namespace kelvra::ui {
namespace {

using fixture::RecordingKeyboard;
using fixture::UiTest;
using platform::kShiftCapsLock;
using platform::kShiftInsert;
using platform::kShiftNumLock;

TEST_F(UiTest, KeyBarShowsTenSlotsFromTheAssignments) {
  tk.KeyAssignment = {1, 2, 0, 4, 5, 6, 7, 8, 11, 12};
  ShowKeyBar(tk);
  EXPECT_EQ(screen().RowBytes(25),
            "F1 Help F2  Go  F3      F4ReturnF5 Save F6Forms F7 Supp F8RecalcF9  Yes F0  No  ");
  for (int slot = 0; slot < 10; ++slot) {
    EXPECT_TRUE(AllAttr(25, slot * 8 + 1, slot * 8 + 2, tk.roles.AttrStatus)) << slot;
    EXPECT_TRUE(AllAttr(25, slot * 8 + 3, slot * 8 + 8, tk.roles.AttrKeyLabel)) << slot;
  }
  tk.ExitKeyList[0] = key::kEnter;
  ResetKeySet(tk);
  EXPECT_EQ(tk.KeyAssignment, (std::array<std::uint16_t, 10>{}));
  EXPECT_EQ(tk.ExitKeyList, (std::array<KeyCode, 25>{}));
}

TEST_F(UiTest, ClockRedrawsOnlyWhenTheMinuteChanges) {
  clock.Set({1994, 4, 9, 7, 5, 3});
  EXPECT_TRUE(ShowClock(tk));
  EXPECT_EQ(Chars(1, 66, 14), "04/09/94 07:05");
  EXPECT_TRUE(AllAttr(1, 66, 73, tk.roles.AttrBright));
  EXPECT_TRUE(AllAttr(1, 75, 79, tk.roles.AttrBright));

  screen().Set(1, 75, '?', 0x07);
  clock.Set({1994, 4, 9, 7, 5, 59});  // seconds do not count
  EXPECT_FALSE(ShowClock(tk));
  EXPECT_EQ(At(1, 75).ch, '?');
  clock.Set({2001, 12, 31, 23, 6, 0});
  EXPECT_TRUE(ShowClock(tk));
  EXPECT_EQ(Chars(1, 66, 14), "12/31/01 23:06");
}

TEST_F(UiTest, IndicatorsRedrawOnAnyShiftStateChange) {
  keys.SetShiftState(kShiftCapsLock | kShiftNumLock);
  EXPECT_TRUE(ShowIndicators(tk, false));
  EXPECT_EQ(Chars(24, 56, 8), "NUM CAPS");
  EXPECT_TRUE(AllAttr(24, 60, 63, tk.roles.AttrStatus));
  EXPECT_FALSE(ShowIndicators(tk, false));

  screen().Set(24, 60, '?', 0x07);
  keys.SetShiftState(kShiftCapsLock | kShiftNumLock | kShiftInsert);  // only Insert changed
  EXPECT_TRUE(ShowIndicators(tk, false));
  EXPECT_EQ(At(24, 60).ch, 'C');

  keys.SetShiftState(kShiftInsert);
  EXPECT_TRUE(ShowIndicators(tk, false));
  EXPECT_EQ(Chars(24, 56, 8), "        ");
  EXPECT_TRUE(ShowIndicators(tk, true));
}

TEST_F(UiTest, RedrawsPutTheCursorBackAsItWas) {
  for (const bool hidden : {true, false}) {
    SetCursor(tk, 12, 40);
    screen().cursorStart = hidden ? 0x20 : 6;
    screen().cursorEnd = hidden ? 0 : 7;
    tk.CurrentAttr = 0x5A;
    clock.Set({1994, 1, 1, hidden ? 1 : 2, 0, 0});
    keys.SetShiftState(hidden ? kShiftCapsLock : 0);
    ASSERT_TRUE(ShowClock(tk));
    ASSERT_TRUE(ShowIndicators(tk, false));
    EXPECT_EQ(screen().cursorRow, 12);
    EXPECT_EQ(screen().cursorCol, 40);
    EXPECT_EQ(screen().CursorHidden(), hidden);
    EXPECT_EQ(screen().cursorStart, hidden ? 0x20 : 6);
    EXPECT_EQ(tk.CurrentAttr, 0x5A);
  }
}

class WaitKeyTest : public UiTest {
 protected:
  WaitKeyTest() : slow(adapter.Memory()), slowTk(adapter, slow, console, clock) {}
  RecordingKeyboard slow;
  Toolkit slowTk;
};

TEST_F(WaitKeyTest, PollsWithRedrawsAndLeavesTheKeyUnread) {
  clock.Set({1994, 3, 1, 9, 30, 0});
  int idle = 0;
  slow.onIdle = [&] {
    ++idle;
    if (idle == 2) slow.shift = kShiftNumLock;
    if (idle == 3) clock.Set({1994, 3, 1, 9, 31, 0});
  };
  slow.Push(platform::Ordinary('q'), 4);
  HideCursor(slowTk);
  WaitKey(slowTk);
  EXPECT_EQ(idle, 4);
  for (const int ms : slow.waits) EXPECT_GT(ms, 0);  // each look waits rather than spins
  EXPECT_EQ(Chars(24, 56, 3), "NUM");
  EXPECT_EQ(Chars(1, 75, 5), "09:31");
  EXPECT_TRUE(screen().CursorHidden());
  // Shown before the wait and after every look that found no key, so that redraws and a
  // resized terminal appear while the program waits.
  EXPECT_EQ(console.presents(), 5);
  EXPECT_EQ(KeyCodeOf(slow.ReadKey()), 'q');
}

TEST_F(UiTest, MessageIsClearedByTheNextKeyWhichIsStillDelivered) {
  keys.SetShiftState(kShiftNumLock | kShiftCapsLock);
  ShowIndicators(tk, true);
  ShowMessage(tk, msg::kInvalidValue);
  ASSERT_EQ(tk.MessageShown, 1);
  keys.Push(platform::Ordinary('x'));
  EXPECT_EQ(ReadKey(tk), 'x');
  EXPECT_EQ(tk.MessageShown, 0);
  EXPECT_EQ(Chars(24, 1, 53), std::string(53, ' '));
  EXPECT_TRUE(AllAttr(24, 1, 53, tk.roles.AttrBlank));
  EXPECT_EQ(Chars(24, 56, 8), "NUM CAPS");  // the indicators stay
}

}  // namespace
}  // namespace kelvra::ui
