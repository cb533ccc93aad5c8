#include "ui/key_input.h"

#include "ui_fixture.h"

namespace kelvra::ui {
namespace {

using fixture::UiTest;

TEST_F(UiTest, ClassifyKeyInOrder) {
  tk.ExitKeyList[0] = key::kEsc;
  tk.ExitKeyList[24] = '+';
  tk.ExitKeyList[3] = 'Q';
  tk.KeyAssignment[0] = 1;  // F1 live, F5 not
  const struct {
    KeyCode key;
    int width;
    std::uint8_t paging;
    KeyClass expected;
  } cases[] = {
      {key::kEsc, 0, 0, kExitKey},      {'+', 0, 0, kExitKey},
      {'Q', 0, 0, kExitKey},            // the exit list comes before the letter class
      {'7', 0, 0, kDigitKey},           {'a', 0, 0, kLetterKey},
      {'Z', 0, 0, kLetterKey},          {' ', 0, 0, kSpaceKey},
      {key::kF1, 0, 0, kExitKey},       {key::kF5, 0, 0, kOtherKey},
      {'-', 0, 0, kPrintableKey},       {'~', 0, 0, kPrintableKey},
      {key::kEnter, 0, 0, kNavigationKey},
      {key::kTab, 29, 0, kNavigationKey}, {key::kTab, 30, 0, kOtherKey},
      {key::kShiftTab, 0, 0, kNavigationKey}, {key::kShiftTab, 40, 0, kOtherKey},
      {key::kHome, 30, 0, kOtherKey},   {key::kEnd, 30, 0, kOtherKey},
      {key::kEnter, 30, 0, kNavigationKey}, {key::kUp, 30, 0, kNavigationKey},
      {key::kDown, 0, 0, kNavigationKey},
      {key::kPgUp, 0, 0, kOtherKey},    {key::kPgDn, 0, 1, kNavigationKey},
      {key::kPgUp, 0, 1, kNavigationKey},
      {key::kBackspace, 0, 0, kOtherKey}, {key::kDel, 0, 0, kOtherKey},
      {key::kLeft, 0, 0, kOtherKey},    {key::kAltD, 0, 0, kOtherKey},
  };
  for (const auto& c : cases) {
    tk.PagingAllowed = c.paging;
    EXPECT_EQ(ClassifyKey(tk, c.key, c.width), c.expected) << c.key << " width " << c.width;
  }
}

TEST_F(UiTest, ReadKeyGivesKeyCodes) {
  Press({"F1", "F10", "Home", "C-End", "F11", "a", "Enter"});
  for (const int expected : {181, 190, 193, 239, 133, int{'a'}, 13}) EXPECT_EQ(ReadKey(tk), expected);
  EXPECT_GE(console.presents(), 7);  // the screen is shown before each wait
}

}  // namespace
}  // namespace kelvra::ui
