#include "ui/yes_no.h"

#include "menu_fixture.h"

namespace kelvra::ui {
namespace {

using fixture::MenuTest;

TEST_F(MenuTest, YesNoAnswers) {
  const struct {
    std::vector<std::string> keys;
    int answer;
  } cases[] = {
      {{"F9"}, 1},  {{"F10"}, 0},         {{"Enter"}, 1},  // Enter takes the highlighted item
      {{"Down", "Enter"}, 0}, {{"y"}, 1}, {{"Y"}, 1},      {{"n"}, 0},
      {{"N"}, 0},   {{"Esc"}, 0},         {{"x", "F1", "Enter"}, 1},
  };
  for (const auto& c : cases) {
    tk.MenuPosition = 13;  // left on "No": the box still starts on its first item
    tk.KeyAssignment[0] = 1;
    Press(c.keys);
    EXPECT_EQ(AskYesNo(tk, "Delete this form?"), c.answer) << c.keys.front();
  }
  EXPECT_EQ(console.beeps(), 0);
}

TEST_F(MenuTest, YesNoBoxLayoutAndKeySet) {
  tk.ExitKeyList[0] = key::kEnter;
  tk.PagingAllowed = 1;
  Press({"Enter"});
  const std::string question = "Save changes to this return?";  // 28 characters
  AskYesNo(tk, question);
  EXPECT_EQ(menus().lines[menus().pageFirstLine[6]].column, 26);
  EXPECT_EQ(Chars(11, 26, 28), question);
  EXPECT_EQ(Chars(9, 24, 1), "\xC9");   // box columns 38 - 14 .. 14 + 42
  EXPECT_EQ(Chars(13, 56, 1), "\xBC");
  EXPECT_EQ(Chars(25, 65, 16), "F9  Yes F0  No  ");
  EXPECT_EQ(Chars(25, 1, 8), "F1      ");
  EXPECT_EQ(tk.ExitKeyList[0], 0);
  EXPECT_EQ(tk.PagingAllowed, 0);
  EXPECT_EQ(At(12, 43).attr, tk.roles.AttrHot);  // the items painted with their hot keys
}

TEST_F(MenuTest, YesNoOtherOutcomeBeepsAndMeansNo) {
  menus().lines.insert(menus().lines.begin() + 14, fixture::Item(12, 48, "Maybe"));
  menus().pageFirstLine[7] = 15;
  Press({"m"});
  EXPECT_EQ(AskYesNo(tk, "Sure?"), 0);
  EXPECT_EQ(console.beeps(), 1);
}

}  // namespace
}  // namespace kelvra::ui
