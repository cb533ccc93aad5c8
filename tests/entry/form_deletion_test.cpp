// Deleting forms the preparer marked in the list of the return's forms.
#include "entry/form_deletion.h"

#include <gtest/gtest.h>

#include "tests/entry/program_run_fixture.h"

#include <vector>

#include "core/copy_add.h"
#include "core/headless_run.h"
#include "app/program_assembly.h"
#include "tests/entry/editor_fixture.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::entry::testing {
namespace {

// A return of the main form, W-2 #1 with a statement on its wages, W-2 #2, and a statement
// on the main form's plain line, which holds the statement's figure.
class FormDeletionTest : public EditorTest {
 protected:
  static constexpr std::int32_t kPosted = 50000;
  enum Slot { kMain, kFirstW2, kW2Statement, kSecondW2, kMainStatement };

  FormDeletionTest() { BuildReturn(); }

  void BuildReturn() {
    sys.store.ForgetCopies(sys.forms);
    sys.store.copies[0] = core::MainFormCopy(1);
    EXPECT_EQ(AddW2(), kFirstW2);
    EXPECT_EQ(core::AddFormCopy(sys, kStatement, kFirstW2, kWages, kWages), kW2Statement);
    EXPECT_EQ(AddW2(), kSecondW2);
    EXPECT_EQ(core::AddFormCopy(sys, kStatement, kMain, kPlain, kPlain), kMainStatement);
    EXPECT_EQ(sys.screens.MakeScreenCurrent(1), 1);
    SetNumber(kPlain, kPosted);
    sys.ReturnUnchanged = 1;
  }

  // The list as the preparer leaves it: the key, and the copies marked in list order.
  HeldFormsPicker Pick(ui::KeyCode key, std::vector<int> marked) {
    return [this, key, marked](core::System&) {
      ++listsShown;
      return HeldFormsChoice{key, marked};
    };
  }
  void Answer(std::string_view script) {
    for (const auto& k : platform::ParseKeyScript(script).keys) keys.Push(k);
  }
  int Delete(ui::KeyCode key, std::vector<int> marked) {
    std::vector<int> followed{0};
    return DeleteForms(sys, Pick(key, std::move(marked)), followed);
  }
  std::vector<std::uint8_t> Types() {
    std::vector<std::uint8_t> types;
    for (int i = 0; i <= sys.store.LastCopyIndex; ++i) types.push_back(sys.store.copies[static_cast<std::size_t>(i)].CopyType);
    return types;
  }

  int listsShown = 0;
};

TEST_F(FormDeletionTest, NothingIsDeletedWithoutMarksOrConfirmation) {
  const std::vector<std::uint8_t> before = Types();
  // No key is queued: a question asked here would run out of input.
  EXPECT_EQ(Delete(ui::key::kEsc, {kFirstW2}), kDeleteListLeft);
  EXPECT_EQ(Delete(ui::key::kF10, {kFirstW2}), kDeleteListLeft);
  EXPECT_EQ(Delete(ui::key::kEnter, {}), kDeleteListEntered);
  EXPECT_EQ(listsShown, 3);

  Answer("N");
  EXPECT_EQ(Delete(ui::key::kEnter, {kFirstW2}), kDeleteListEntered);
  EXPECT_EQ(Types(), before);
  EXPECT_EQ(sys.ReturnUnchanged, 1);
}

TEST_F(FormDeletionTest, TheMainFormAmongTheMarksStopsThemAll) {
  const std::vector<std::uint8_t> before = Types();
  EXPECT_EQ(Delete(ui::key::kEnter, {kMain, kSecondW2}), kDeleteListEntered);
  EXPECT_NE(MessageRow().find("Can't delete main form"), std::string::npos) << MessageRow();
  EXPECT_EQ(Types(), before);
}

TEST_F(FormDeletionTest, AttachedCopiesGoWithTheirFormAndTheTableClosesUp) {
  Answer("Y");
  // The W-2's statement is marked after the W-2 it went with, and is passed over.
  std::vector<int> followed{kMain, kSecondW2, kMainStatement};
  EXPECT_EQ(DeleteForms(sys, Pick(ui::key::kEnter, {kFirstW2, kW2Statement, kMainStatement}), followed),
            kDeleteListEntered);
  EXPECT_EQ(Types(), (std::vector<std::uint8_t>{1, kW2}));
  EXPECT_EQ(sys.store.copies[1].Ordinal, 1);  // the second W-2 is the first now
  EXPECT_EQ(followed, (std::vector<int>{kMain, 1, -1}));
  EXPECT_EQ(sys.ReturnUnchanged, 0);
  // The line the deleted statement supplied gives up its figure and its mark.
  EXPECT_EQ(MainNumber(kPlain), 0);
  EXPECT_EQ(sys.store.FieldStateOf(1)[kPlain], 0);
  EXPECT_EQ(MessageRow().find("Deleting forms..."), std::string::npos);
}

TEST_F(FormDeletionTest, TheEditorRecalculatesFollowsItsOpenCopiesAndLeavesACopyThatIsGone) {
  const struct {
    const char* name;
    ui::KeyCode key;
    std::vector<int> marked;
    int editing;
    int recalcs;
    bool leave;
    int editingAfter;  // where the edited copy stands afterwards
  } cases[] = {
      {"list left", ui::key::kEsc, {kFirstW2}, kSecondW2, 0, false, kSecondW2},
      {"nothing marked", ui::key::kEnter, {}, kSecondW2, 1, false, kSecondW2},
      {"the copy itself", ui::key::kEnter, {kSecondW2}, kSecondW2, 1, true, -1},
      {"a copy before it", ui::key::kEnter, {kW2Statement}, kSecondW2, 1, false, kSecondW2 - 1},
      {"the same type before it", ui::key::kEnter, {kFirstW2}, kSecondW2, 1, false, kSecondW2 - 2},
      {"a copy after it", ui::key::kEnter, {kMainStatement}, kSecondW2, 1, false, kSecondW2},
      {"from the main form", ui::key::kEnter, {kFirstW2}, kMain, 1, false, kMain},
  };
  for (const auto& c : cases) {
    BuildReturn();
    if (!c.marked.empty()) Answer("Y");
    int returnRecalcs = 0;
    FormEditor editor(sys, commands);
    editor.OpenCopies = {kMain, c.editing};
    const auto command = DeleteFormsCommand(Pick(c.key, c.marked), [&](core::System&) { ++returnRecalcs; });
    EXPECT_EQ(command(editor, c.editing), c.leave) << c.name;
    EXPECT_EQ(returnRecalcs, c.recalcs) << c.name;
    EXPECT_EQ(editor.OpenCopies, (std::vector<int>{kMain, c.editingAfter})) << c.name;
  }
}

// Alt-D in the whole program.
class FormDeletionRun : public testing::ProgramRunTest {};

TEST_F(FormDeletionRun, TheMainFormIsNotDeleted) {
  const core::HeadlessResult refused = Run("11<Alt-D> <Enter>");
  EXPECT_NE(refused.screen.RowText(24).find("Can't delete main form"), std::string::npos)
      << core::ScreenAsText(refused.screen);
  // The editor goes on in the main form, after the list was left either way.
  for (const std::string_view list : {"<Alt-D> <Enter>", "<Alt-D><Esc>"}) {
    const core::HeadlessResult back = Run("11" + std::string(list) + "<Tab><Tab><Tab>JOHN");
    EXPECT_NE(back.screen.RowText(7).find("Your first name and initial  JOHN"), std::string::npos)
        << list << "\n" << core::ScreenAsText(back.screen);
  }
}

TEST_F(FormDeletionRun, AW2IsDeletedAndItsLineLosesItsMark) {
  // A W-2 on Form 1040 line 7, back on the main form.
  const std::string withW2 = "11<Alt-4><F6><Enter><Tab><Tab><Tab>ACME CORP<Enter><Enter><Enter><Enter><Enter>"
                             "<Enter><Enter>25000<Enter><Esc><Esc>";
  const core::HeadlessResult held = Run(withW2);
  ASSERT_NE(held.screen.RowText(4).find("From Forms W-2: yours ......... *"), std::string::npos);

  const core::HeadlessResult kept = Run(withW2 + "<Alt-D><Down><Space><Enter>N<Alt-R>");
  EXPECT_NE(core::ScreenAsText(kept.screen).find("ACME CORP"), std::string::npos);

  const core::HeadlessResult gone = Run(withW2 + "<Alt-D><Down><Space><Enter>Y");
  EXPECT_EQ(gone.screen.RowText(1).substr(37, 4), "1040");
  EXPECT_EQ(gone.screen.RowText(4).find('*'), std::string::npos) << gone.screen.RowText(4);
  EXPECT_EQ(core::ScreenAsText(Run(withW2 + "<Alt-D><Down><Space><Enter>Y<Alt-R>").screen).find("ACME CORP"),
            std::string::npos);
}

TEST_F(FormDeletionRun, DeletingTheFirstW2KeepsTheEditorOnTheSecond) {
  // Two W-2s on line 7; the preparer, on the second, deletes the first.
  const std::string twoW2s = "11<Alt-4><F6><Enter><Tab><Tab><Tab>ACME CORP<Enter><Esc>"
                             "<F6><Down><Enter><Tab><Tab><Tab>BETA TOOLS<Enter>";
  const core::HeadlessResult second = Run(twoW2s);
  ASSERT_NE(core::ScreenAsText(second.screen).find("BETA TOOLS"), std::string::npos)
      << core::ScreenAsText(second.screen);

  const core::HeadlessResult after = Run(twoW2s + "<Alt-D><Down><Space><Enter>Y");
  const std::string screen = core::ScreenAsText(after.screen);
  EXPECT_NE(screen.find("BETA TOOLS"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("ACME CORP"), std::string::npos) << screen;
}

}  // namespace
}  // namespace kelvra::entry::testing
