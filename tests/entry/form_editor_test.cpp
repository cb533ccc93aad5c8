// The form editor over a small return: its redraw, the navigation keys, typing, the override
// key, the calculator, nested copies, leaving a copy and the question before a changed return
// is given up.
#include "entry/form_editor.h"

#include <gtest/gtest.h>

#include "core/copy_add.h"
#include "core/copy_delete.h"
#include "core/form_access.h"
#include "tests/entry/editor_fixture.h"
#include "ui/key_labels.h"

namespace kelvra::entry::testing {
namespace {

TEST_F(EditorTest, ShowsTheMainFormWithItsHeadingPageLineAndKeys) {
  sys.CurrentReturnName = "SMITH   ";
  EXPECT_FALSE(Edit(0, ""));
  EXPECT_EQ(Chars(1, 38, 4), "1040");  // centred: (80 - 4) / 2
  EXPECT_EQ(Chars(1, 55, 10), "[SMITH   ]");
  EXPECT_EQ(Chars(24, 69, 10), "PG  1 of 3");
  EXPECT_EQ(Chars(3, 3, 4), "Name");
  EXPECT_EQ(Chars(5, kMarkerColumn, 1), "C");
  EXPECT_EQ(adapter.Memory().At(2, 1).ch, 0xCD);  // the common frame of the menu screens
  const std::string bar = Row(25);
  for (std::size_t label = 0; label < 10; ++label) {
    EXPECT_NE(bar.find(ui::KeyLabel(tk.KeyAssignment[label])), std::string::npos) << label;
  }
  for (const char* label : {" Help ", "Lettrs", "Ovride", "Return"}) {
    EXPECT_NE(bar.find(label), std::string::npos) << label;
  }
  EXPECT_EQ(tk.PagingAllowed, 1);
  EXPECT_EQ(recalcs, std::vector<int>{0});
}

TEST_F(EditorTest, NavigationKeysMoveBetweenFieldsAndPages) {
  const struct {
    const char* keys;
    int field;
    int page;
  } cases[] = {
      {"", kName, 1},
      {"<Tab>", kCalculated, 1},
      {"<Enter><Enter>", kPlain, 1},
      {"<Tab><Tab><Tab>", kName, 1},  // the skipped field is passed over and the page wraps
      {"<S-Tab>", kPlain, 1},
      {"<Up>", kPlain, 1},
      {"<Down>", kCalculated, 1},
      {"<End>", kPlain, 1},
      {"<Tab><Home>", kName, 1},
      {"<PgDn>", kPage2First, 2},
      {"<PgDn><Tab>", kPage2Second, 2},
      {"<PgDn><PgDn><PgDn>", kName, 1},
      {"<PgUp>", kPage3, 3},
      {"<Alt-2>", kPage2First, 2},
      {"<Alt-5>", kPage3, 3},  // at most the last page
      {"<Alt-=>", kPage3, 3},
  };
  for (const auto& c : cases) {
    supportAsked.clear();
    EXPECT_FALSE(Edit(0, std::string(c.keys) + "<F6>")) << c.keys;
    ASSERT_EQ(supportAsked.size(), 1u) << c.keys;
    EXPECT_EQ(supportAsked[0], (SupportRequest{0, c.field})) << c.keys;
    EXPECT_EQ(Chars(24, 69, 10), "PG  " + std::to_string(c.page) + " of 3") << c.keys;
  }
}

TEST_F(EditorTest, TypedValuesAreStoredAndOnlyARedrawRecalculates) {
  EXPECT_FALSE(Edit(0, "JONES<Tab>12.5<Tab>"));
  EXPECT_EQ(recalcs.size(), 1u);  // typing into fields alone does not recalculate
  EXPECT_EQ(sys.ReturnUnchanged, 0);
  EXPECT_EQ(Text(kName), "JONES     ");
  EXPECT_EQ(Number(kCalculated), 1250);

  EXPECT_FALSE(Edit(0, "<PgDn>"));
  EXPECT_EQ(recalcs.size(), 3u);  // the new editor's first page, then page 2
  EXPECT_FALSE(Edit(0, "<F4>"));
  EXPECT_EQ(recalcs.size(), 5u);
}

TEST_F(EditorTest, F9OverridesACalculatedLineAndGivesItBack) {
  EXPECT_FALSE(Edit(0, "<Tab>500<F9>"));
  EXPECT_EQ(sys.store.FieldStateOf(1)[kCalculated], core::kOverriddenValue);
  EXPECT_EQ(Chars(5, kMarkerColumn, 1), "O");
  EXPECT_EQ(adapter.Memory().At(5, kMarkerColumn).attr, tk.roles.AttrBright);
  EXPECT_EQ(Number(kCalculated), 50000);  // the recalculation leaves the typed value
  EXPECT_EQ(Chars(5, 20, 10), "    500.00");

  EXPECT_FALSE(Edit(0, "<Tab><F9>"));
  EXPECT_EQ(sys.store.FieldStateOf(1)[kCalculated], 0);
  EXPECT_EQ(Chars(5, kMarkerColumn, 1), "C");
  EXPECT_EQ(MainNumber(kCalculated), kComputed);
}

TEST_F(EditorTest, F9ElsewhereChangesNothing) {
  sys.ReturnUnchanged = 1;
  EXPECT_FALSE(Edit(0, "<Tab><Tab><F9>"));
  EXPECT_EQ(sys.store.FieldStateOf(1)[kPlain], 0);
  EXPECT_EQ(sys.ReturnUnchanged, 1);
}

TEST_F(EditorTest, PlusRunsTheCalculatorAndPastesItsResult) {
  EXPECT_FALSE(Edit(0, "<Tab><Tab>10<Tab><S-Tab>+*3<Enter><F9>"));
  EXPECT_EQ(MainNumber(kPlain), 3000);
  EXPECT_EQ(Chars(6, 20, 10), "     30.00");  // the page is drawn again over the calculator
}

TEST_F(EditorTest, LeavingTheMainForm) {
  const struct {
    const char* name;
    const char* keys;
    bool saveWorks;
    bool ended;
    bool boxShown;  // the question's box is on the screen at the end
    int saves;
  } cases[] = {
      {"unchanged", "<Esc>", false, true, false, 0},
      {"unchanged, F10", "<F10>", false, true, false, 0},
      {"changed: the question", "A<Esc>", false, false, true, 0},
      {"changed, yes", "A<Esc>Y", false, true, true, 0},
      {"changed, no: saved first", "A<Esc>N", true, true, true, 1},
      {"changed, no, the save fails: stays", "A<Esc>N", false, false, false, 1},
      {"Alt-Q asks too", "A<Alt-Q>", false, false, true, 0},
  };
  for (const auto& c : cases) {
    sys.ReturnUnchanged = 1;
    int saves = 0;
    commands.SaveReturn = [&](core::System&) {
      ++saves;
      return c.saveWorks ? 1 : 0;
    };
    EXPECT_EQ(Edit(0, c.keys), c.ended) << c.name;
    EXPECT_EQ(Shows(kQuitQuestion), c.boxShown) << c.name;
    EXPECT_EQ(saves, c.saves) << c.name;
    if (c.saves == 1) {
      EXPECT_EQ(sys.ReturnUnchanged, c.saveWorks ? 1 : 0) << c.name;
    }
    if (!c.ended && !c.boxShown) {
      EXPECT_EQ(Chars(24, 69, 10), "PG  1 of 3") << c.name;  // back on the form
    }
  }
}

TEST_F(EditorTest, ANestedCopyReturnsToItsParentAndAltQUnwindsEveryLevel) {
  const int w2 = AddW2();
  ASSERT_GT(w2, 0);
  int nestedResult = -1;
  commands.SupportingDetail = [&](FormEditor& ed, int, int) { nestedResult = ed.EditForm(w2); };

  EXPECT_FALSE(Edit(0, "<F6><Esc>"));
  EXPECT_EQ(nestedResult, 0);
  EXPECT_EQ(Chars(1, 38, 4), "1040");
  EXPECT_EQ(recalcs.back(), 0);

  sys.ReturnUnchanged = 1;
  EXPECT_FALSE(Edit(0, "<F6>12<Tab><Alt-Q>"));
  EXPECT_EQ(nestedResult, 1);
  EXPECT_TRUE(Shows(kQuitQuestion));  // asked at the main form, after the W-2 was left
  EXPECT_EQ(std::count(recalcs.begin(), recalcs.end(), w2) > 0, true);
}

TEST_F(EditorTest, AW2StartsAsTheTaxpayersAndMaySkipFields) {
  const int w2 = AddW2();
  for (const char skip : {'N', 'Y'}) {
    sys.options.SkipW2Fields = skip;
    EXPECT_FALSE(Edit(w2, "<Tab><F6>")) << skip;
    EXPECT_EQ(supportAsked.back(), (SupportRequest{w2, skip == 'Y' ? 2 : 1})) << skip;
    EXPECT_EQ(Number(0), '1') << skip;
    EXPECT_EQ(Chars(1, 38, 3), "W-2") << skip;
  }
}

TEST_F(EditorTest, AnEmptyStatementIsDeletedAsItIsLeft) {
  const struct {
    const char* keys;
    bool kept;
  } cases[] = {{"<Esc>", false}, {"Rent<Esc>", true}, {"<Enter>5<Esc>", true}, {"<Enter>0<Esc>", false}};
  for (const auto& c : cases) {
    sys.store.ForgetCopies(sys.forms);
    sys.store.copies[0] = core::MainFormCopy(1);
    ASSERT_EQ(sys.screens.MakeScreenCurrent(1), 1);
    SetNumber(kPlain, 4200);
    const int statement = core::AddFormCopy(sys, kStatement, 0, kPlain, kPlain);
    ASSERT_EQ(statement, 1);
    EXPECT_TRUE(Edit(statement, c.keys)) << c.keys;
    EXPECT_EQ(sys.store.LastCopyIndex, c.kept ? 1 : 0) << c.keys;
    EXPECT_EQ(sys.forms[kStatement].CopyCount, c.kept ? 1 : 0) << c.keys;
    EXPECT_EQ(sys.store.FieldStateOf(1)[kPlain], c.kept ? 1 : 0) << c.keys;
    EXPECT_EQ(MainNumber(kPlain), 4200) << c.keys;  // the stand-in calculation posts nothing
  }
}

TEST_F(EditorTest, AStatementShowsTheTotalOfItsRowsAsTheyAreTyped) {
  const int statement = core::AddFormCopy(sys, kStatement, 0, kPlain, kPlain);
  EXPECT_FALSE(Edit(statement, "<Enter>10<Enter><PgDn><PgDn><Enter>5.25<Enter>"));
  EXPECT_EQ(Chars(21, 50, 11), "      15.25");
  EXPECT_EQ(Chars(24, 69, 10), "PG  3 of 3");
  EXPECT_EQ(Chars(1, 34, 12), "1040 Line 22");  // the line it details, from its label
}

TEST_F(EditorTest, AfterADeletionTheCopyIsFoundAgainByItsTypeAndNumber) {
  const struct {
    const char* name;
    int deleted;  // slot the deletion takes away
    bool ended;
  } cases[] = {{"an earlier copy of another type", 1, false}, {"the copy itself", 2, true}};
  for (const auto& c : cases) {
    sys.store.ForgetCopies(sys.forms);
    sys.store.copies[0] = core::MainFormCopy(1);
    ASSERT_EQ(AddW2(), 1);
    const int statement = core::AddFormCopy(sys, kStatement, 0, kPlain, kPlain);
    ASSERT_EQ(statement, 2);
    commands.DeleteForms = [&](FormEditor& ed, int) {
      core::DeleteCopy(ed.sys, c.deleted, true);
      core::CompactCopyTable(ed.sys);
      return false;
    };
    supportAsked.clear();
    EXPECT_EQ(Edit(statement, "Rent<Alt-D><F6>"), c.ended) << c.name;
    if (!c.ended) {
      EXPECT_EQ(supportAsked, (std::vector<SupportRequest>{{1, 0}})) << c.name;
      EXPECT_EQ(Text(0).substr(0, 4), "Rent") << c.name;
    }
  }
}

TEST_F(EditorTest, AltAChangesA1040AReturnAtTheMainFormAndGoesOnThere) {
  sys.forms[2].DisplayName = "1040A";
  sys.store.copies[0] = core::MainFormCopy(2);
  const int w2 = AddW2();
  int changes = 0;
  commands.ChangeToForm1040 = [&](FormEditor& ed) {
    ++changes;
    ed.sys.store.copies[0].CopyType = 1;
  };
  commands.SupportingDetail = [&](FormEditor& ed, int copyIndex, int field) {
    supportAsked.push_back({copyIndex, field});
    if (copyIndex == 0 && supportAsked.size() == 1) ed.EditForm(w2);
  };
  EXPECT_FALSE(Edit(0, "<Tab><F6><Alt-A><F6>"));  // Alt-A on the W-2 opened from the main form
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(supportAsked, (std::vector<SupportRequest>{{0, kCalculated}, {0, kName}}));
  EXPECT_EQ(Chars(1, 38, 4), "1040");

  EXPECT_FALSE(Edit(0, "<Alt-A>"));  // a Form 1040 return stays as it is
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace kelvra::entry::testing
