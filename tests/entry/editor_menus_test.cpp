// The editor's menu and its form list over a small return: which command each menu item
// reaches, which forms the list offers and how, and what picking each kind of form does.
#include <gtest/gtest.h>

#include "tests/entry/program_run_fixture.h"

#include <filesystem>
#include <map>

#include "core/headless_run.h"
#include "entry/editor_menu.h"
#include "entry/form_addition.h"
#include "entry/form_picker.h"
#include "app/program_assembly.h"
#include "entry/summary_screen.h"
#include "forms/f1040_fields.h"
#include "tests/entry/editor_fixture.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::entry::testing {
namespace {

class EditorMenusTest : public EditorTest {
 protected:
  // The list items of these tests, all on the list's first row.
  enum Item { k1040, k1040A, k1040EZ, kScheduleB, kFormW2, kStatementItem };
  static constexpr std::uint8_t kScheduleBType = 4;

  EditorMenusTest() {
    // Forms that the store's own tests drew: only Schedule B stays offered here.
    for (const int t : {7, 9, 38}) sys.forms[static_cast<std::size_t>(t)].ScreenOffset = 0;
    sys.forms[2].DisplayName = "1040A";
    sys.forms[76].DisplayName = "1040EZ";
    sys.forms[kScheduleBType].DisplayName = "Sch B";
    sys.forms[kStatement].DisplayName = "Statement";
    sys.forms[kW2].Title = "Wage and Tax Statement";
    sys.forms[kScheduleBType].Title = "Interest and Dividend Income";
    commands.EditorMenu = EditorMenu;
    commands.FormPicker = [this](FormEditor& ed) {
      ++pickerRuns;
      FormPicker(ed);
    };
  }

  void MakeMainForm(std::uint8_t t) {
    sys.store.copies[0] = core::MainFormCopy(t);
    ASSERT_EQ(sys.screens.MakeScreenCurrent(t), 1);
  }

  // The keys that pick an item of the list from its first item.
  static std::string PickItem(int item) {
    std::string keys;
    for (int i = 0; i < item; ++i) keys += "<Tab>";
    return keys + "<Enter>";
  }

  std::uint8_t AttrAt(int row, int column) { return adapter.Memory().At(row, column).attr; }

  int pickerRuns = 0;
};

TEST_F(EditorMenusTest, EachMenuItemReachesItsCommand) {
  int calls = 0;
  auto count = [&calls](core::System&) { ++calls; };
  commands.Help = count;  // not on the menu: F1 never reaches it from there
  commands.Letters = count;
  commands.Summary = count;
  commands.SetUp = count;
  commands.FileUtilities = count;
  commands.Review = count;
  commands.Print = count;
  commands.FormList = [&calls](FormEditor&) { ++calls; };
  commands.DeleteForms = [&calls](FormEditor&, int) {
    ++calls;
    return false;
  };
  commands.SaveReturn = [&calls](core::System&) {
    ++calls;
    return 1;
  };
  const struct {
    const char* keys;
    int commandCalls;
    int pickerRuns;
  } cases[] = {
      {"<F5>1<Esc>", 0, 1},      {"<F5><F8><Esc>", 0, 1},  // an editor key picks its item
      {"<F5><Down><Enter>", 1, 0}, {"<F5>3", 1, 0},         {"<F5>4", 1, 0},
      {"<F5>6", 1, 0},           {"<F5>7", 1, 0},           {"<F5><Alt-F>", 1, 0},
      {"<F5>9", 1, 0},           {"<F5>c", 1, 0},           {"<F5>K", 1, 0},
      {"<F5><Esc>", 0, 0},       {"<F5><F10>", 0, 0},       {"<F5>Z<F1><Esc>", 0, 0},
  };
  for (const auto& c : cases) {
    calls = 0;
    pickerRuns = 0;
    sys.ReturnUnchanged = 1;
    EXPECT_FALSE(Edit(0, c.keys)) << c.keys;
    EXPECT_EQ(calls, c.commandCalls) << c.keys;
    EXPECT_EQ(pickerRuns, c.pickerRuns) << c.keys;
    EXPECT_EQ(Chars(24, 69, 10), "PG  1 of 3") << c.keys;  // back on the form, redrawn
  }
}

TEST_F(EditorMenusTest, TheMenuShowsOverTheFormAndItsQuitAndCalculatorItemsWork) {
  sys.ReturnUnchanged = 1;
  EXPECT_FALSE(Edit(0, "<F5>"));
  EXPECT_TRUE(Shows("EDITOR MENU"));
  EXPECT_TRUE(Shows("Return"));
  EXPECT_EQ(Chars(24, 69, 10), "PG  1 of 3");  // rows outside the menu stay as the form had them

  EXPECT_FALSE(Edit(0, "<F5>5"));
  EXPECT_TRUE(Shows("CALCULATOR"));  // over the form's current line

  EXPECT_TRUE(Edit(0, "<F5>Q"));  // every level is left; an unchanged return asks nothing
  EXPECT_FALSE(Shows(std::string(kQuitQuestion)));
}

TEST_F(EditorMenusTest, TheListOffersTheFormsWithAScreenHeldOnesBright) {
  EXPECT_EQ(FormPickerTypes(sys), (std::vector<std::uint8_t>{1, 2, 76, kScheduleBType, kW2, kStatement}));
  EXPECT_FALSE(Edit(0, "<F8><Tab><Tab><Tab><Tab>"));  // the bar on the W-2
  EXPECT_EQ(Chars(8, 3, 4), "1040");
  EXPECT_EQ(Chars(8, 16, 5), "1040A");
  EXPECT_EQ(Chars(8, 68, 9), "Statement");
  EXPECT_EQ(Chars(9, 3, 12), std::string(12, ' '));  // no form left for the second row
  EXPECT_EQ(AttrAt(8, 3), tk.roles.AttrHot);          // the return's main form
  EXPECT_EQ(AttrAt(8, 16), tk.roles.AttrMenu);
  EXPECT_EQ(Chars(6, 32, 22), "Wage and Tax Statement");  // the highlighted form's title
  EXPECT_TRUE(Shows("FORM LIST"));
}

TEST_F(EditorMenusTest, PickingAFormThatTheReturnCannotTakeRefusesWithItsMessage) {
  const struct {
    std::uint8_t mainForm;
    int item;
    const char* message;
  } cases[] = {
      {1, k1040A, "Must start a new return from the main menu"},
      {1, k1040EZ, "Must start a new return from the main menu"},
      {1, kStatementItem, "Must access this form using F6 on specific line"},
      {76, k1040A, "Must start a new return from the main menu"},
  };
  for (const auto& c : cases) {
    MakeMainForm(c.mainForm);
    EXPECT_FALSE(Edit(0, "<F8>" + PickItem(c.item))) << c.item;
    EXPECT_TRUE(Shows(c.message)) << c.item;
    EXPECT_TRUE(Shows("FORM LIST")) << c.item;  // the list stays
    EXPECT_EQ(sys.store.copies[0].CopyType, c.mainForm);
  }
}

TEST_F(EditorMenusTest, PickingAFormThatHangsFromALineOpensThatLine) {
  EXPECT_FALSE(Edit(0, "<F8>" + PickItem(kFormW2)));
  EXPECT_EQ(supportAsked, (std::vector<SupportRequest>{{0, 95}}));
  EXPECT_TRUE(Shows("FORM LIST"));  // shown again once the line's forms are left

  // The list remembers the form picked last.
  EXPECT_FALSE(Edit(0, "<F8>" + PickItem(kFormW2) + "<Esc><F8>"));
  EXPECT_EQ(Chars(6, 32, 22), "Wage and Tax Statement");
}

TEST_F(EditorMenusTest, AHeldFormThatCannotBeAddedOffersItsCopies) {
  const int statement = core::AddFormCopy(sys, kStatement, 0, kPlain, kPlain);
  ASSERT_GT(statement, 0);
  int chosen = -1;
  commands.FormPicker = [&](FormEditor& ed) {
    const CopyChooser list = CopyListChooser(std::make_shared<CopyListMemory>());
    FormPicker(ed, [&](FormEditor& e, std::uint8_t t) { return chosen = list(e, t); });
  };
  EXPECT_FALSE(Edit(0, "<F8>" + PickItem(kStatementItem)));
  EXPECT_TRUE(Shows("Must access this form using F6 on specific line"));
  EXPECT_FALSE(Edit(0, "<F8>" + PickItem(kStatementItem) + "<Enter>"));
  EXPECT_EQ(chosen, statement);
  EXPECT_NE(Row(1).find("Line"), std::string::npos) << Row(1);  // the statement is being edited
}

TEST_F(EditorMenusTest, PickingTheMainFormGoesBackToIt) {
  const int w2 = AddW2();
  commands.SupportingDetail = [&](FormEditor& ed, int, int) { ed.EditForm(w2); };
  sys.ReturnUnchanged = 1;
  EXPECT_FALSE(Edit(0, "<F6><F8>" + PickItem(k1040)));
  EXPECT_EQ(Chars(1, 38, 4), "1040");
  EXPECT_EQ(Chars(24, 69, 10), "PG  1 of 3");
  EXPECT_FALSE(Shows("FORM LIST"));
}

TEST_F(EditorMenusTest, PickingForm1040OnAnotherReturnOffersTheChange) {
  int changes = 0;
  commands.ChangeToForm1040 = [&](FormEditor& ed) {
    ++changes;
    ed.sys.store.copies[0].CopyType = 1;
  };
  MakeMainForm(2);
  EXPECT_FALSE(Edit(0, "<F8>" + PickItem(k1040) + "N"));
  EXPECT_TRUE(Shows("Must start a new return from the main menu"));
  EXPECT_EQ(changes, 0);

  EXPECT_FALSE(Edit(0, "<F8>" + PickItem(k1040)));
  EXPECT_TRUE(Shows(std::string(kChangeTo1040Question)));
  EXPECT_FALSE(Edit(0, "<F8>" + PickItem(k1040) + "Y"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Chars(24, 69, 10), "PG  1 of 3");  // on the main form, not back in the list
  EXPECT_FALSE(Shows("FORM LIST"));
}

TEST_F(EditorMenusTest, AFormOnlyForm1040CanHoldChangesTheReturnAndIsAddedThere) {
  int changes = 0;
  commands.ChangeToForm1040 = [&](FormEditor& ed) {
    ++changes;
    ed.sys.store.copies[0].CopyType = 1;
  };
  MakeMainForm(2);
  EXPECT_FALSE(Edit(0, "<F8>" + PickItem(kScheduleB)));
  EXPECT_TRUE(Shows("Supporting form cannot attach to this tax return"));
  EXPECT_TRUE(Shows(std::string(kChangeTo1040Question)));
  EXPECT_FALSE(Edit(0, "<F8>" + PickItem(kScheduleB) + "N"));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(supportAsked.empty());

  EXPECT_FALSE(Edit(0, "<F8>" + PickItem(kScheduleB) + "Y"));
  EXPECT_EQ(changes, 1);
  // After the change the pick goes on without the list: the single Schedule B is made on its
  // line of Form 1040.
  ASSERT_EQ(sys.forms[kScheduleBType].CopyCount, 1);
  const core::FormCopy& added = sys.store.copies[sys.forms[kScheduleBType].FirstCopy];
  EXPECT_EQ(added.ParentType, 1);
  EXPECT_EQ(added.ParentField, 104);
}

TEST_F(EditorMenusTest, TheSummaryShowsTheMainFormsKeyAmountsForItsKindOfReturn) {
  std::filesystem::copy_file(std::string(KELVRA_DATA_DIR) + "/FISCRN3.S93", tmp.Sub("c/KELVRA/FISCRN3.S93"));
  commands.Summary = SummaryScreen;
  auto put = [this](int line, std::int32_t cents) {
    const std::size_t at = forms::f1040::kPlaces[static_cast<std::size_t>(line)].offset;
    for (std::size_t b = 0; b < 4; ++b) {
      sys.store.mainRecord[at + b] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(cents) >> (8 * b));
    }
  };
  put(forms::f1040::L7, 4321000);
  put(forms::f1040::L23, 4400000);  // total income
  put(forms::f1040::L31, 4100000);  // adjusted gross income
  put(forms::f1040::L64, 123400);
  const struct {
    std::uint8_t mainForm;
    const char* totalIncome;
  } cases[] = {{1, "44000.00"}, {2, "44000.00"}, {76, "41000.00"}};  // Form 1040EZ has no line of its own
  for (const auto& c : cases) {
    MakeMainForm(c.mainForm);
    EXPECT_FALSE(Edit(0, "<Alt-T>"));
    EXPECT_TRUE(Shows("SUMMARY OF THE RETURN"));
    EXPECT_NE(Row(7).find("43210.00"), std::string::npos) << Row(7);
    EXPECT_NE(Row(8).find(c.totalIncome), std::string::npos) << Row(8);
    EXPECT_NE(Row(16).find("1234.00"), std::string::npos) << Row(16);
  }
  // One key goes back to the form, whose own menus are there again.
  EXPECT_FALSE(Edit(0, "<Alt-T>x<F5>"));
  EXPECT_TRUE(Shows("EDITOR MENU"));
}

// The whole program: a new return from the return menu, its editor's menu and form list.
class EditorMenusRunTest : public testing::ProgramRunTest {};

TEST_F(EditorMenusRunTest, TheMenuAndTheFormListOverANewReturn) {
  EXPECT_TRUE(Shows(Run("11<F5>"), "Go to or add a form (F8)"));
  const core::HeadlessResult list = Run("11<F5>1");
  EXPECT_TRUE(Shows(list, "FORM LIST"));
  for (const char* name : {"1040A", "1040EZ", "W-2", "1099-R", "Dependents"}) EXPECT_TRUE(Shows(list, name)) << name;
  EXPECT_TRUE(Shows(Run("11<F8><Tab><Enter>"), "Must start a new return from the main menu"));
  EXPECT_TRUE(Shows(Run("1A<F8><Enter>"), std::string(kChangeTo1040Question)));
  // Alt-A, or Form 1040 picked in the list of a Form 1040A return, makes it a Form 1040 return.
  for (const char* keys : {"1A<Alt-A>", "1A<F8><Enter>Y", "1A<F5>A"}) {
    const std::string heading = Run(keys).screen.RowText(1);
    EXPECT_EQ(heading.substr(37, 5), "1040 ") << keys;
  }
  EXPECT_EQ(Run("1A").screen.RowText(1).substr(36, 5), "1040A");
  EXPECT_TRUE(Shows(Run("11<Alt-T>"), "SUMMARY OF THE RETURN"));
  EXPECT_TRUE(Shows(Run("11<F5>6<Esc><F8>"), "FORM LIST"));
  const core::HeadlessResult back = Run("11<F8><Esc>");
  EXPECT_FALSE(Shows(back, "FORM LIST"));
  EXPECT_TRUE(Shows(back, "U.S. Individual Income Tax Return"));
}

}  // namespace
}  // namespace kelvra::entry::testing
