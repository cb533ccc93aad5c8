#include "ui/list_menu.h"

#include <set>

#include "menu_fixture.h"

namespace kelvra::ui {
namespace {

using fixture::MenuTest;
using fixture::RecordingKeyboard;

class ListMenuTest : public MenuTest {
 protected:
  ListMenuTest() { marks.fill(kNoMark); }

  FormPickList List(bool marking) {
    return FormPickList{forms, [](std::uint8_t t) { return "Form type " + std::to_string(t); },
                        marks, marking};
  }
  std::set<int> Marked() const {
    std::set<int> out;
    for (std::size_t t = 0; t < marks.size(); ++t) {
      if (marks[t] == kCheckMark) out.insert(static_cast<int>(t));
    }
    return out;
  }

  // W-2, 1099-R on row 8; Sch A, Sch B on row 9.
  std::array<std::uint8_t, 4> forms = {20, 21, 30, 31};
  std::array<std::uint8_t, 77> marks{};
};

TEST_F(ListMenuTest, KeysMoveAlongRowsAndThroughTheList) {
  const struct {
    std::vector<std::string> keys;
    int result;
  } cases[] = {
      {{"Enter"}, kW2},
      {{"Right", "Enter"}, k1099R},
      {{"Tab", "Tab", "Enter"}, kW2},               // wraps along its row
      {{"Left", "Enter"}, k1099R},
      {{"Down", "Down", "S-Tab", "Enter"}, kSchB},
      {{"Down", "Down", "Enter"}, kSchA},
      {{"Up", "Enter"}, kSchB},
      {{"End", "Down", "Enter"}, kW2},
      {{"End", "Home", "Enter"}, kW2},
      {{"x", "F1", "Space", "+", "Enter"}, kW2},    // no marking: these are ignored
      {{"Down", "Esc"}, -1},
      {{"Down", "F10"}, -1},
  };
  for (const auto& c : cases) {
    tk.MenuPosition = 0;
    Press(c.keys);
    EXPECT_EQ(RunListMenu(tk, 3, List(false)), c.result) << c.keys.front();
    EXPECT_EQ(Marked(), std::set<int>{});
  }
  EXPECT_EQ(tk.MenuPosition, k1099R);  // Esc and F10 keep the place too
}

TEST_F(ListMenuTest, MarkingMode) {
  const struct {
    std::vector<std::string> keys;
    int result;
    std::set<int> marked;
  } cases[] = {
      {{"Space", "Enter"}, k1099R, {20}},
      {{"Enter"}, kW2, {20}},                       // nothing marked: the current form is
      {{"Space", "Up", "Space", "Enter"}, k1099R, {21}},
      {{"+", "+", "Up", "-", "Enter"}, kSchA, {20}},
      {{"Space", "Space", "Space", "Esc"}, -1, {20, 21, 30}},
  };
  for (const auto& c : cases) {
    marks.fill(kNoMark);
    tk.MenuPosition = 0;
    Press(c.keys);
    EXPECT_EQ(RunListMenu(tk, 3, List(true)), c.result) << c.keys.front();
    EXPECT_EQ(Marked(), c.marked) << c.keys.front();
  }
  // Marks are shown before their items.
  EXPECT_EQ(At(8, 9).ch, kCheckMark);
  EXPECT_EQ(At(9, 29).ch, kNoMark);
}

TEST(ListMenuBarColours, DerivedFromTheRoles) {
  const struct {
    std::uint8_t barBack, menu, hot;
    char display;
    std::uint8_t plain, bright;
  } cases[] = {
      {0x30, 0x30, 0x3F, 'C', 0x07, 0x0F},  // the colour defaults
      {0x10, 0x30, 0x3E, 'C', 0x20, 0x2E},
      {0x10, 0x10, 0x10, 'C', 0x07, 0x0F},
      {0x00, 0x07, 0x0F, 'M', 0x70, 0x78},  // the monochrome defaults
      {0x00, 0x07, 0x07, 'C', 0x70, 0x7F},
      {0x00, 0x07, 0x0C, 'C', 0x70, 0x7C},
  };
  platform::VirtualAdapter adapter;
  platform::ScriptKeyboard keys;
  platform::VirtualConsole console;
  platform::FixedClock clock;
  Toolkit tk(adapter, keys, console, clock);
  for (const auto& c : cases) {
    tk.roles.BarBack = c.barBack;
    tk.roles.AttrMenu = c.menu;
    tk.roles.AttrHot = c.hot;
    tk.DisplayType = c.display;
    const ListBarColours colours = ListMenuBarColours(tk);
    EXPECT_EQ(colours.plain, c.plain) << int{c.barBack} << " " << int{c.menu} << " " << int{c.hot};
    EXPECT_EQ(colours.bright, c.bright) << int{c.barBack} << " " << int{c.menu} << " " << int{c.hot};
  }
}

TEST_F(ListMenuTest, BarColourAndNameFollowTheCurrentItem) {
  RecordingKeyboard recorder(adapter.Memory());
  Toolkit rtk(adapter, recorder, console, clock);
  rtk.screenText = &screens;
  rtk.roles.BarBack = 0x10;  // plain 0x20, bright 0x2F
  screen().Set(6, 73, '|', 0x07);
  for (const char* name : {"Space", "Up", "End", "Esc"}) recorder.Push(fixture::KeyNamed(name));
  EXPECT_EQ(RunListMenu(rtk, 3, List(true)), -1);
  ASSERT_EQ(recorder.seen.size(), 4u);
  const platform::ScreenMemory& first = recorder.seen[0];   // W-2, unmarked
  EXPECT_EQ(first.RowBytes(6).substr(31, 41), "Form type 20" + std::string(29, ' '));
  EXPECT_EQ(first.At(6, 40).attr, rtk.roles.AttrHot);
  EXPECT_EQ(first.At(6, 73).ch, '|');
  EXPECT_EQ(first.RowBytes(8).substr(8, 5), " W-2 ");
  EXPECT_EQ(first.At(8, 10).attr, 0x20);
  const platform::ScreenMemory& marked = recorder.seen[2];  // back on W-2, now marked
  EXPECT_EQ(marked.At(8, 9).ch, kCheckMark);
  EXPECT_EQ(marked.At(8, 10).attr, 0x2F);
  EXPECT_EQ(recorder.seen[1].At(8, 30).attr, 0x20);        // 1099-R selected
  EXPECT_EQ(recorder.seen[1].At(8, 10).attr, rtk.roles.AttrHot);  // marked W-2 left behind
  const platform::ScreenMemory& other = recorder.seen[3];   // Sch B has colour class 3
  EXPECT_EQ(other.At(9, 30).attr, 0x2F);
  EXPECT_EQ(other.RowBytes(6).substr(31, 12), "Form type 31");
  // Unselected and unmarked, class 2: AttrMenu.
  EXPECT_EQ(other.At(8, 30).attr, rtk.roles.AttrMenu);
}

}  // namespace
}  // namespace kelvra::ui
