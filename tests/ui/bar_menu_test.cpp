#include "ui/bar_menu.h"

#include "menu_fixture.h"
#include "ui/key_bar.h"

namespace kelvra::ui {
namespace {

using fixture::MenuTest;

TEST_F(MenuTest, KeysMoveTheBarAndPickItems) {
  const struct {
    std::vector<std::string> keys;
    KeyCode result;
    std::uint16_t position;
  } cases[] = {
      {{"Enter"}, 'A', kAdd},
      {{"Down", "Enter"}, 'B', kBrowse},
      {{"Tab", "Right", "Enter"}, '1', kPrint},
      {{"Up", "Enter"}, '3', kSave},                 // from the first item up to the last
      {{"End", "Down", "Enter"}, 'A', kAdd},         // from the last down to the first
      {{"S-Tab", "Left", "Enter"}, '1', kPrint},
      {{"End", "Home", "Enter"}, 'A', kAdd},
      {{"b"}, 'B', kBrowse},                         // hot keys in either case
      {{"Down", "3"}, '3', kSave},
      {{"x", "z", "Enter"}, 'A', kAdd},              // keys matching no item change nothing
      {{"Down", "Esc"}, key::kEsc, kBrowse},
      {{"End", "F10"}, key::kF10, kSave},
      {{"F5", "Enter"}, 'A', kAdd},                  // a function key that is not live
  };
  for (const auto& c : cases) {
    tk.MenuPosition = 0;
    Press(c.keys);
    EXPECT_EQ(RunMenu(tk, 2), c.result) << c.keys.front();
    EXPECT_EQ(tk.MenuPosition, c.position) << c.keys.front();
    EXPECT_EQ(keys.Pending(), 0u);
  }
}

TEST_F(MenuTest, StartsOnMenuPosition) {
  tk.MenuPosition = kPrint;
  Press({"Down", "Enter"});
  EXPECT_EQ(RunMenu(tk, 2), '3');
  tk.MenuPosition = kW2;  // not an item of this page
  Press({"Enter"});
  EXPECT_EQ(RunMenu(tk, 2), 'A');
}

TEST_F(MenuTest, KeySetKeysBecomeHotKeysOnlyWhenLive) {
  const struct {
    const char* key;
    bool live;
    KeyCode result;
  } cases[] = {
      {"F8", true, '1'},  {"F8", false, 'A'}, {"F2", true, '3'},   {"F2", false, 'A'},
      {"Alt-D", true, 'A'},  // becomes '2', which no item has
      {"F5", true, key::kF5},
  };
  for (const auto& c : cases) {
    ResetKeySet(tk);
    const auto pressed = fixture::KeyNamed(c.key);
    const KeyCode code = platform::KeyCodeOf(pressed);
    if (c.live) {
      if (const int n = key::FunctionKeyNumber(code)) {
        tk.KeyAssignment[static_cast<std::size_t>(n - 1)] = 9;
      } else {
        tk.ExitKeyList[2] = code;
      }
    }
    tk.MenuPosition = 0;
    keys.Push(pressed);
    Press({"Enter"});
    EXPECT_EQ(RunMenu(tk, 2), c.result) << c.key << (c.live ? " live" : "");
    while (keys.Pending() > 0) keys.ReadKey();
  }
}

TEST_F(MenuTest, BarAndUnselectedItemsAreDrawnInTheirAttributes) {
  Press({"Down", "Enter"});
  RunMenu(tk, 2);
  // The chosen item keeps the bar, one blank either side.
  EXPECT_EQ(Chars(7, 29, 8), " Browse ");
  EXPECT_TRUE(AllAttr(7, 29, 36, tk.roles.AttrSelect));
  // The item left behind: blanks and text in AttrMenu, its hot key in AttrHot.
  EXPECT_EQ(Chars(6, 29, 12), " Add a form ");
  EXPECT_EQ(At(6, 29).attr, tk.roles.AttrMenu);
  EXPECT_EQ(At(6, 30).attr, tk.roles.AttrHot);
  EXPECT_TRUE(AllAttr(6, 31, 40, tk.roles.AttrMenu));

  // The repeat code draws as wide as it paints.
  tk.MenuPosition = kSave;
  Press({"Enter"});
  RunMenu(tk, 2);
  EXPECT_EQ(Chars(9, 29, 12), " 3 Save ... ");
  EXPECT_TRUE(AllAttr(9, 29, 40, tk.roles.AttrSelect));
}

TEST_F(MenuTest, WithoutMenuScreensTheMenuIsLeft) {
  screens.screens.clear();
  EXPECT_EQ(RunMenu(tk, 2), key::kEsc);
}

}  // namespace
}  // namespace kelvra::ui
