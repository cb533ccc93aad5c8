// Copies and supporting detail: F6 on a line, the copy list, creating a copy within the
// return's limits, the list of held forms with its marks, and copy descriptions; then the
// whole program from Form 1040 line 7 to a W-2 and back.
#include <gtest/gtest.h>

#include "tests/entry/program_run_fixture.h"

#include <filesystem>
#include <map>
#include <string>

#include "core/headless_run.h"
#include "entry/copy_create.h"
#include "entry/copy_description.h"
#include "entry/copy_list.h"
#include "entry/held_forms.h"
#include "app/program_assembly.h"
#include "entry/supporting_detail.h"
#include "platform/key_script.h"
#include "tests/core/form_store_fixture.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::entry {
namespace {

using core::testing::FieldItem;
using core::testing::kAmountKind;
using core::testing::PageBreak;

class CopiesTest : public core::testing::FormStoreTest {
 protected:
  // Lines of the main form: one without supporting detail, the statement's line, Schedule
  // B's line (a form of one copy), a line of Schedule D short-term lists (several copies, not
  // hung from Form 1040 by the attach table), a line whose form has no screen, and the two
  // W-2 lines.
  enum Line { kPlain = 0, kStatementLine = 30, kScheduleBLine = 104, kListLine = 10, kNoScreenLine = 11,
              kWagesLine = 95, kSpouseWagesLine = 96 };
  static constexpr std::uint8_t kStatement = 41;
  static constexpr std::uint8_t kShortTermList = 9;
  static constexpr std::uint8_t kFarm = 12;

  CopiesTest() {
    std::map<int, std::string> screens;
    std::string main = PageBreak(1);
    for (int i = 0; i < 120; ++i) {
      std::optional<int> supp;
      std::string label = std::to_string(i);
      if (i == kStatementLine) supp = kStatement, label = "6c";
      if (i == kScheduleBLine) supp = 4, label = "8a";
      if (i == kScheduleBLine + 4) supp = 4, label = "9";
      if (i == kListLine) supp = kShortTermList;
      if (i == kNoScreenLine) supp = kFarm;
      if (i == kWagesLine || i == kSpouseWagesLine) supp = kW2, label = "7";
      main += FieldItem(2 + i % 20, 10 + 12 * (i / 20 % 5), kAmountKind, 10, supp.value_or(0), label);
    }
    screens[1] = main + "~";
    screens[kW2] = PageBreak(1) + FieldItem(3, 10, core::testing::kTextKind, 10) + "~";
    for (const int t : {4, 9, 41}) screens[t] = core::testing::AmountScreen(4);
    PutForms(screens);
    sys.forms[kFarm].ScreenOffset = 0;
    sys.forms[kFarm].MaxCopies = 5;
    sys.forms[kStatement].MaxCopies = 30;
    sys.forms[1].DisplayName = "1040";
    sys.forms[kW2].DisplayName = "W-2";
    sys.forms[kStatement].DisplayName = "Statement";
    sys.forms[kW2].MaxCopies = 25;
    std::filesystem::copy_file(std::string(KELVRA_DATA_DIR) + "/FISCRN1.S93", tmp.Sub("c/KELVRA/FISCRN1.S93"));
    sys.screens.CurrentScreenType = 0;
    EXPECT_EQ(sys.screens.MakeScreenCurrent(1), 1);
  }

  // Runs the operation on the keys; what it returned, or nullopt when it still waited for a key.
  template <typename Operation>
  std::optional<int> WithKeys(std::string_view script, Operation operation) {
    const platform::KeyScript parsed = platform::ParseKeyScript(script);
    EXPECT_TRUE(parsed.ok()) << script;
    for (const auto& k : parsed.keys) keys.Push(k);
    try {
      return operation();
    } catch (const platform::InputExhausted&) {
      return std::nullopt;
    }
  }
  std::optional<int> Open(int line, std::string_view script = "") {
    return WithKeys(script, [&] { return OpenSupportingDetail(sys, memory, 0, line); });
  }

  std::string Row(int row) { return adapter.Memory().RowText(row); }
  // The pager marks on the list's bottom border.
  bool PagerShows(std::string_view mark) { return Row(22).find(mark) != std::string::npos; }
  bool Shows(std::string_view text) {
    for (int row = 1; row <= 25; ++row) {
      if (Row(row).find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::uint8_t MainState(int field) { return sys.store.FieldStateOf(1)[static_cast<std::size_t>(field)]; }
  void Describe(int copy, std::string_view text) {
    sys.store.copies[static_cast<std::size_t>(copy)].BlankDescription();
    std::copy(text.begin(), text.end(), sys.store.copies[static_cast<std::size_t>(copy)].Description.begin());
  }

  CopyListMemory memory;
};

TEST_F(CopiesTest, ALineWithoutSupportingDetailIsRefused) {
  EXPECT_EQ(Open(kPlain), -2);
  EXPECT_NE(MessageRow().find("No supporting detail for this line"), std::string::npos);
  EXPECT_EQ(sys.store.LastCopyIndex, 0);
}

TEST_F(CopiesTest, ALineHoldsOneStatementWhichF6OpensAgain) {
  const int first = *Open(kStatementLine);
  ASSERT_GT(first, 0);
  const core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(first)];
  EXPECT_EQ(copy.CopyType, kStatement);
  EXPECT_EQ(copy.ParentLineText(), "6c");
  EXPECT_EQ(copy.ParentField, kStatementLine);
  EXPECT_EQ(copy.ParentField2, kStatementLine);
  EXPECT_EQ(MainState(kStatementLine), first);
  EXPECT_EQ(Open(kStatementLine), first);
  EXPECT_EQ(sys.forms[kStatement].CopyCount, 1);

  sys.forms[kStatement].MaxCopies = 1;
  EXPECT_EQ(Open(kStatementLine), -1);
  EXPECT_NE(MessageRow().find("Max number of copies in use"), std::string::npos);
}

TEST_F(CopiesTest, AFormOfOneCopyIsOpenedWithoutAList) {
  const int b = *Open(kScheduleBLine);
  ASSERT_GT(b, 0);
  // The attach table hangs Schedule B from lines 8a and 9 at once.
  EXPECT_EQ(sys.store.copies[static_cast<std::size_t>(b)].ParentField2, 108);
  EXPECT_EQ(MainState(kScheduleBLine), b);
  EXPECT_EQ(MainState(108), b);
  EXPECT_EQ(Open(kScheduleBLine), b);
  EXPECT_EQ(Open(108), b);
  EXPECT_EQ(sys.store.LastCopyIndex, 1);
}

TEST_F(CopiesTest, AFormOfSeveralCopiesWithoutAScreenIsNotAvailable) {
  EXPECT_EQ(Open(kNoScreenLine), -2);
  EXPECT_NE(MessageRow().find("Form not available in this Kelvra version."), std::string::npos);
}

TEST_F(CopiesTest, CreatingACopyRefusedAtTheLimitsWithTheLastFailingCheck) {
  struct Case {
    const char* name;
    bool fullTable, deepParent, noScreen;
    const char* message;
  };
  const Case cases[] = {
      {"no screen", false, false, true, "Form not available in this Kelvra version."},
      {"101st copy", true, false, false, "Can't support any more forms"},
      {"tenth level", false, true, false, "Can't chain any more forms to this form"},
      {"both limits", true, true, false, "Can't chain any more forms to this form"},
      {"no screen and full", true, false, true, "Can't support any more forms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys.store.LastCopyIndex = c.fullTable ? core::kLastCopySlot : 0;
    sys.store.copies[0].Level = c.deepParent ? core::kDeepestParentLevel : 0;
    sys.forms[kShortTermList].ScreenOffset = c.noScreen ? 0 : sys.forms[4].ScreenOffset;
    const int before = sys.store.LastCopyIndex;
    EXPECT_EQ(CreateCopy(sys, kShortTermList, 0, kListLine), -2);
    EXPECT_NE(MessageRow().find(c.message), std::string::npos) << MessageRow();
    EXPECT_EQ(sys.store.LastCopyIndex, before);
    EXPECT_EQ(sys.forms[kShortTermList].CopyCount, 0);
  }
}

TEST_F(CopiesTest, ANewCopyHangsFromTheAttachTablesLinesOrFromItsOwnLine) {
  const int w2 = CreateCopy(sys, kW2, 0, kSpouseWagesLine);
  ASSERT_EQ(w2, 1);
  const core::FormCopy& copy = sys.store.copies[1];
  EXPECT_EQ(copy.ParentField, kWagesLine);
  EXPECT_EQ(copy.ParentField2, kSpouseWagesLine);
  EXPECT_EQ(copy.Ordinal, 1);
  EXPECT_EQ(copy.Level, 1);
  EXPECT_EQ(copy.SpillPos, core::kNeverParked);
  EXPECT_EQ(std::string(copy.Description.begin(), copy.Description.end()), std::string(20, ' '));
  EXPECT_EQ(MainState(kWagesLine), 1);
  EXPECT_EQ(MainState(kSpouseWagesLine), 1);

  // The short-term list hangs from Schedule D in the attach table, not from this form.
  const int list = CreateCopy(sys, kShortTermList, 0, kListLine);
  ASSERT_EQ(list, 2);
  EXPECT_EQ(sys.store.copies[2].ParentField, kListLine);
  EXPECT_EQ(sys.store.copies[2].ParentField2, kListLine);
  EXPECT_EQ(MainState(kListLine), 2);
}

TEST_F(CopiesTest, TheCopyListPagesThirteenItemsAndNewCopyCreatesTheNextCopy) {
  for (int i = 0; i < 20; ++i) ASSERT_GT(CreateCopy(sys, kW2, 0, kWagesLine), 0);
  for (int i = 1; i <= 20; ++i) Describe(i, "EMPLOYER " + std::to_string(i));
  sys.forms[kW2].MaxCopies = 23;

  EXPECT_FALSE(Open(kWagesLine));
  EXPECT_TRUE(Shows("COPIES OF  W-2"));
  EXPECT_TRUE(Shows(" 1.   EMPLOYER 1"));
  EXPECT_TRUE(Shows("13.   EMPLOYER 13"));
  EXPECT_FALSE(Shows("EMPLOYER 14"));
  EXPECT_TRUE(PagerShows("PGDN"));
  EXPECT_FALSE(PagerShows("PGUP"));

  EXPECT_FALSE(Open(kWagesLine, "<PgDn>"));
  EXPECT_TRUE(Shows("14.   EMPLOYER 14"));
  EXPECT_TRUE(Shows("20.   EMPLOYER 20"));
  EXPECT_TRUE(Shows("23.   New Copy"));
  EXPECT_FALSE(Shows("24."));
  EXPECT_TRUE(PagerShows("PGUP"));
  EXPECT_FALSE(PagerShows("PGDN"));

  // The first "New Copy" is item 21.
  const int created = *Open(kWagesLine, "<PgDn><Down><Down><Down><Down><Down><Down><Down><Enter>");
  EXPECT_EQ(created, 21);
  EXPECT_EQ(sys.store.copies[21].Ordinal, 21);
  EXPECT_EQ(sys.store.copies[21].ParentLineText(), "7");
  // The list starts after the item chosen the next time; Esc leaves it.
  EXPECT_EQ(Open(kWagesLine, "<Enter>"), 22);
  EXPECT_EQ(Open(kWagesLine, "<Esc>"), -1);
}

TEST_F(CopiesTest, TheCopyListShowsOnlyTheCopiesOnTheLine) {
  ASSERT_EQ(CreateCopy(sys, kShortTermList, 0, kListLine), 1);
  Describe(1, "ON LINE 10");
  // A copy of the same form hung elsewhere stays out of the list.
  ASSERT_EQ(core::AddFormCopy(sys, kShortTermList, 0, 12, 12), 2);
  Describe(2, "ON LINE 12");
  EXPECT_EQ(Open(kListLine, "<Enter>"), 1);
  EXPECT_FALSE(Open(kListLine));
  EXPECT_FALSE(Shows("ON LINE 12"));
  EXPECT_TRUE(Shows(" 2.   New Copy"));
}

TEST_F(CopiesTest, TheHeldFormsListMarksEntriesAndPages) {
  for (int i = 0; i < 15; ++i) ASSERT_GT(CreateCopy(sys, kW2, 0, kWagesLine), 0);
  ASSERT_GT(CreateCopy(sys, kStatement, 0, kStatementLine), 0);
  Describe(1, "ACME");
  HeldForms held;
  // Space toggles and moves on, '+' sets, '-' clears; Up goes back.
  const auto key = WithKeys("<Down><Space>+<Up><Up>-<Space><Up><Space><Enter>",
                            [&] { return static_cast<int>(HeldFormsList(sys, kHeldFormsPage, held)); });
  ASSERT_EQ(key, ui::key::kEnter);
  ASSERT_EQ(held.copies.size(), 17u);
  // The main form, the W-2s in chain order, the statement last (the list order of forms).
  EXPECT_EQ(held.copies[0], 0);
  EXPECT_EQ(held.copies[1], 1);
  EXPECT_EQ(held.copies[15], 15);
  EXPECT_EQ(held.copies[16], 16);
  EXPECT_EQ(held.CopyMarks[0], kCopyUnmarked);
  EXPECT_EQ(held.CopyMarks[1], kCopyUnmarked);
  EXPECT_EQ(held.CopyMarks[2], kCopyMarked);
  EXPECT_EQ(held.CopyMarks[3], kCopyUnmarked);
  EXPECT_TRUE(Shows("FORMS IN THIS TAX RETURN"));
  EXPECT_TRUE(Shows("W-2               1040              7    ACME"));
  EXPECT_TRUE(PagerShows("PGDN"));

  EXPECT_EQ(WithKeys("<End><Esc>", [&] { return static_cast<int>(HeldFormsList(sys, kDeleteFormsPage, held)); }),
            ui::key::kEsc);
  EXPECT_TRUE(Shows("FORMS TO DELETE FROM THE RETURN"));
  EXPECT_TRUE(Shows("Statement"));
  EXPECT_TRUE(PagerShows("PGUP"));
  EXPECT_FALSE(PagerShows("PGDN"));
  EXPECT_EQ(held.CopyMarks[2], kCopyUnmarked);
}

TEST_F(CopiesTest, DescriptionsOfFormsNamedAfterAnotherFormsCopy) {
  sys.forms[6].MaxCopies = 10;
  sys.forms[61].MaxCopies = 5;
  ASSERT_EQ(core::AddFormCopy(sys, 6, 0, 111, 111), 1);
  ASSERT_EQ(core::AddFormCopy(sys, 6, 0, 111, 111), 2);
  ASSERT_EQ(core::AddFormCopy(sys, 61, 0, 5, 5), 3);
  ASSERT_EQ(core::AddFormCopy(sys, 61, 0, 5, 5), 4);
  Describe(2, "CONSULTING");
  DescribeCopy(sys, 4);
  EXPECT_EQ(std::string(sys.store.copies[4].Description.begin(), sys.store.copies[4].Description.end()),
            "CONSULTING          ");
}

// The whole program: Form 1040 line 7 to a new W-2 and back.
class CopiesRunTest : public testing::ProgramRunTest {};

TEST_F(CopiesRunTest, F6OnLine7OpensTheW2ListAndANewW2) {
  // Page 4 of Form 1040 starts at line 7; the W-2's employer is its fourth field, the wages
  // seven fields on.
  const std::string toW2 = "11<Alt-4><F6>";
  const core::HeadlessResult list = Run(toW2);
  EXPECT_TRUE(Shows(list, "COPIES OF  W-2"));
  EXPECT_TRUE(Shows(list, " 1.   New Copy"));
  EXPECT_TRUE(Shows(list, "13.   New Copy"));

  const std::string typed = toW2 + "<Enter><Tab><Tab><Tab>ACME CORP" + "<Enter><Enter><Enter><Enter><Enter><Enter><Enter>" +
                            "25000<Enter>";
  const core::HeadlessResult w2 = Run(typed);
  EXPECT_EQ(Row(w2, 1).substr(37, 3), "W-2");
  EXPECT_NE(Row(w2, 14).find("Wages, tips, other comp     25000.00"), std::string::npos);

  // Leaving the W-2 brings the list back with the copy's description, then Form 1040 with
  // the marker of an attached form at both lines of line 7.
  const core::HeadlessResult back = Run(typed + "<Esc>");
  EXPECT_TRUE(Shows(back, " 1.   ACME CORP"));
  EXPECT_TRUE(Shows(back, " 2.   New Copy"));
  const core::HeadlessResult main = Run(typed + "<Esc><Esc>");
  EXPECT_EQ(Row(main, 1).substr(37, 4), "1040");
  EXPECT_NE(Row(main, 4).find("From Forms W-2: yours ......... *"), std::string::npos);
  EXPECT_NE(Row(main, 5).find("spouse's ....... *"), std::string::npos);

  // Alt-R lists the W-2 under the line it hangs from; marking it and Enter edits it.
  const core::HeadlessResult listed = Run(typed + "<Esc><Esc><Alt-R>");
  EXPECT_TRUE(Shows(listed, "W-2               1040              7    ACME CORP"));
  const core::HeadlessResult edited = Run(typed + "<Esc><Esc><Alt-R><Down><Space><Enter>");
  EXPECT_EQ(Row(edited, 1).substr(37, 3), "W-2");
}

// A W-2 opened from the spouse's wages line starts as the spouse's; one from the taxpayer's
// line as the taxpayer's.
TEST_F(CopiesRunTest, AW2FromTheSpousesLineStartsWithEmployee2) {
  const std::string owner = "Employee (1 taxpayer, 2 spouse)  ";
  EXPECT_NE(Row(Run("11<Alt-4><Tab><F6><Enter>"), 3).find(owner + "2"), std::string::npos);
  EXPECT_NE(Row(Run("11<Alt-4><F6><Enter>"), 3).find(owner + "1"), std::string::npos);
}

// A Schedule C copy is named in the copy list by its business name.
TEST_F(CopiesRunTest, ScheduleCCopiesAreDescribedByTheBusinessName) {
  std::string keys = "11<F8>";
  for (int i = 0; i < 9; ++i) keys += "<Down>";  // Sch C in the form list
  keys += "<Enter><Enter>";                       // its copy list, a new copy
  for (int i = 0; i < 5; ++i) keys += "<Enter>";  // on to the business name
  const core::HeadlessResult list = Run(keys + "ACME DESIGN<Enter><Esc>");
  EXPECT_TRUE(Shows(list, "COPIES OF  Sch C"));
  EXPECT_TRUE(Shows(list, " 1.   ACME DESIGN"));
}

// F6 on line 10 creates the refund worksheet; left with nothing entered it goes again, and
// the line keeps no mark of it. One with an entry stays.
TEST_F(CopiesRunTest, AWorksheetLeftAsCreatedGoesFromTheReturn) {
  std::string toLine10 = "11<Alt-4>";
  for (int row = 4; row < 13; ++row) toLine10 += "<Down>";
  EXPECT_TRUE(Shows(Run(toLine10 + "<F6>"), "Refund Wks"));
  const core::HeadlessResult left = Run(toLine10 + "<F6><Esc><Alt-R>");
  EXPECT_TRUE(Shows(left, "FORMS IN THIS TAX RETURN"));
  EXPECT_FALSE(Shows(left, "Refund Wks"));
  EXPECT_EQ(Row(Run(toLine10 + "<F6><Esc>"), 13).find('*'), std::string::npos);

  const core::HeadlessResult kept = Run(toLine10 + "<F6>400<Enter><Esc><Alt-R>");
  EXPECT_TRUE(Shows(kept, "Refund Wks"));
}

}  // namespace
}  // namespace kelvra::entry
