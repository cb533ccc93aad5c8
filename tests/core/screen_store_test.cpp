/*
 * Runs the screen store on scratch drives and follows a screen from its file into the form or menu
 * buffers, then into the cache and back. A catalogue entry gives the offset of a form's screen,
 * and the store fills in that entry's page tables as it reads. Two hooks record when a screen is
 * set up and when access to it is prepared. Files are removed or replaced between calls, so a
 * later success shows that memory was used, and the title shows which drive a read came from. Type
 * 0 stands for the menu set, which has buffers and a file of its own.
 */
#include "core/screen_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/join_path.h"
#include "tests/core/program_disk_fixture.h"

namespace kelvra::core {
namespace {

using testing::FieldItem;
using testing::FormScreenFile;
using testing::PageBreak;
using testing::TextItem;

TEST(JoinPath, BlanksDropAndABackslashFollowsALongDirectory) {
  // The root already ends in a backslash and a bare drive like "B:" must stay relative to its
  // current directory, so neither gets another one.
  EXPECT_EQ(JoinPath("C:\\", "X.S93"), "C:\\X.S93");
  EXPECT_EQ(JoinPath("C:\\TAX", "X", ".S93"), "C:\\TAX\\X.S93");
  EXPECT_EQ(JoinPath("B:", "X.S93", ""), "B:X.S93");
  EXPECT_EQ(JoinPath("C:\\TAX   ", "TEMP!   ", " .S93"), "C:\\TAX\\TEMP!.S93");
  EXPECT_EQ(JoinPath(" C: ", "X"), "C:X");  // blanks go before the length is judged
}

// A form screen of one page: a title line and `fields` fields, the first labelled.
std::string OnePageScreen(const std::string& title, int fields = 2) {
  std::string s = PageBreak(0) + TextItem(1, 30, 0x1A, title);
  // The first field alone has a supporting type and a label. Its label "7" and the NUL make two
  // bytes, which is the size of each form's label region in the tests below.
  for (int i = 0; i < fields; ++i) {
    s += FieldItem(3 + i, 40, 5, 12, i == 0 ? std::optional<int>(7) : std::nullopt,
                   i == 0 ? std::optional<std::string>("7") : std::nullopt);
  }
  return s + "~";
}

class ScreenStoreTest : public testing::ProgramDiskTest {
 protected:
  ScreenStoreTest() {
    // Clears the offsets so that no form has a screen until PutForms gives it one. Type 0 is left
    // out, as the menus are not found by offset.
    for (int t = 1; t < kFormTypeCount; ++t) forms[static_cast<std::size_t>(t)].ScreenOffset = 0;
    // The notice is saved inside the hook because it is wiped again before MakeScreenCurrent
    // returns.
    store.setUpForm = [this](std::uint8_t t) {
      setUps.push_back(t);
      noticeDuringSetUp = NoticeRow();
    };
    store.prepareFormAccess = [this](std::uint8_t t) { prepared.push_back(t); };
  }

  // Writes a form screen file holding the screens and points the catalogue at them.
  void PutForms(char drive, const std::map<int, std::string>& screens) {
    const std::string file = FormScreenFile(screens);
    Put(drive, "FI93.S93", file);
    // Walks the map in the same order as FormScreenFile, so the offsets put in the catalogue agree
    // with the places in the file. The first screen comes straight after the index.
    std::size_t at = kScreenIndexBytes;
    for (const auto& [t, bytes] : screens) {
      forms[static_cast<std::size_t>(t)].ScreenOffset = static_cast<std::int32_t>(at);
      at += bytes.size();
    }
  }

  // Gives an empty string while no form has been read.
  std::string Title() { return store.Form().text.lines.empty() ? "" : store.Form().text.lines[0].text; }

  // Declared before the store, which is built on it. PutForms changes the table later and the
  // store works with the changed entries.
  FormTable forms;
  ScreenStore store{forms, files, tk};
  std::vector<std::uint8_t> setUps;
  std::vector<std::uint8_t> prepared;
  std::string noticeDuringSetUp;
};

TEST_F(ScreenStoreTest, AFormScreenIsReadIntoTheFormBuffersAndItsTables) {
  // Page 0 has two fields and no text; page 1 has one line and one field with a type and a label.
  PutForms('C', {{3, PageBreak(0) + FieldItem(3, 10, 5, 10) + FieldItem(4, 10, 5, 10) + PageBreak(1) +
                         TextItem(2, 1, 10, "Part II") + FieldItem(5, 10, 0x15, 0x85, 4, "12") + "~"}});
  ASSERT_EQ(store.MakeScreenCurrent(3), 1);
  EXPECT_EQ(store.CurrentScreenType, 3);
  const FormEntry& e = forms[3];
  EXPECT_EQ(e.LastPage, 1);
  EXPECT_EQ(e.PageFirstField[0], 0);
  EXPECT_EQ(e.PageFirstField[1], 2);
  EXPECT_EQ(e.PageFirstField[2], 3);
  EXPECT_EQ(e.PageFirstLine[1], 0);
  EXPECT_EQ(e.PageFirstLine[2], 1);
  // These are the indexes of the last field and the last line, not counts: three fields give 2 and
  // one line gives 0.
  EXPECT_EQ(e.LastField, 2);
  EXPECT_EQ(e.LastLine, 0);
  // The first form read gets the start of the label pool. The position is optional, so 0 is a real
  // place and differs from not yet assigned.
  EXPECT_EQ(e.FieldTextPos, 0u);

  const FormScreen& s = store.Form();
  // The page tables are kept twice, in the catalogue entry and with the buffers, and must agree.
  EXPECT_EQ(s.fields.pageFirstField, e.PageFirstField);
  EXPECT_EQ(s.text.pageFirstLine, e.PageFirstLine);
  EXPECT_EQ(s.fields.lastPage, 1);
  ASSERT_EQ(s.fields.fields.size(), 3u);
  // Class 5, 0x40 from the kind's modifier and 0x80 from the length byte, whose remaining bits
  // give the length 5.
  EXPECT_EQ(s.fields.fields[2].FieldCode, 0xC5);
  EXPECT_EQ(s.fields.fields[2].FieldLength, 5);
  EXPECT_EQ(s.fields.fields[2].FieldExtra, 4);
  EXPECT_EQ(s.fields.fields[2].FieldLabel, "12");
  EXPECT_EQ(s.text.lines[0].text, "Part II");

  EXPECT_EQ(setUps, std::vector<std::uint8_t>{3});
  EXPECT_EQ(noticeDuringSetUp, std::string(kWorkingNotice));
  EXPECT_EQ(NoticeRow(), std::string(23, ' '));
  EXPECT_EQ(prepared, std::vector<std::uint8_t>{3});
}

TEST_F(ScreenStoreTest, MakingTheCurrentFormCurrentAgainReadsNothing) {
  PutForms('C', {{3, OnePageScreen("Schedule A")}});
  ASSERT_EQ(store.MakeScreenCurrent(3), 1);
  // With the file gone, another read would fail, so the success below comes from the buffers.
  Remove('C', "FI93.S93");
  EXPECT_EQ(store.MakeScreenCurrent(3), 1);
  EXPECT_EQ(setUps.size(), 1u);
  EXPECT_EQ(prepared.size(), 2u);  // the access context is set every time
  EXPECT_FALSE(store.FloppyFallback);
}

TEST_F(ScreenStoreTest, MainFormsCountAsOneCopy) {
  PutForms('C', {{1, OnePageScreen("1040")}, {2, OnePageScreen("1040A")}, {76, OnePageScreen("1040EZ")}});
  for (const int t : {1, 2, 76}) {
    // Making a main form current is enough to give it a copy count of 1; nothing else in this test
    // sets it.
    ASSERT_EQ(store.MakeScreenCurrent(static_cast<std::uint8_t>(t)), 1);
    EXPECT_EQ(forms[static_cast<std::size_t>(t)].CopyCount, 1);
  }
  EXPECT_EQ(Title(), "1040EZ");
}

TEST_F(ScreenStoreTest, CachedFormsComeBackWithoutAReadAndKeepTheirPoolPlace) {
  PutForms('C', {{3, OnePageScreen("Schedule A")}, {4, OnePageScreen("Schedule B", 3)}});
  // A start segment and the number of free 16-byte paragraphs.
  store.cachePool = {0x5000, 100};
  ASSERT_EQ(store.MakeScreenCurrent(3), 1);
  store.Form().fields.fields[1].FieldValue = {2, 40};  // what the set-up routine binds
  // Form 3 goes into the cache when form 4 takes over the buffers, not when it is read.
  ASSERT_EQ(store.MakeScreenCurrent(4), 1);

  // Text "Schedule A" + NUL, one line record, two field records: 11 + 6 + 26 = 43 bytes.
  EXPECT_EQ(forms[3].CachedText, (FarPlace{0x5000, 0}));
  // The parts lie one after another: the text takes 11 bytes, so the line records start at 11, and
  // their 6 bytes put the field records at 17.
  EXPECT_EQ(forms[3].CachedLines, (FarPlace{0x5000, 11}));
  EXPECT_EQ(forms[3].CachedFields, (FarPlace{0x5000, 17}));
  EXPECT_EQ(forms[3].TextLength, 11);
  // 43 bytes are rounded up to 3 whole paragraphs, so the next form starts on a segment of its
  // own.
  EXPECT_EQ(store.cachePool.nextSegment, 0x5003);
  EXPECT_EQ(store.cachePool.freeParagraphs, 97);

  Remove('C', "FI93.S93");
  ASSERT_EQ(store.MakeScreenCurrent(3), 1);
  EXPECT_EQ(Title(), "Schedule A");
  // The bound value comes back with the cached fields. It has to, because the set-up routine does
  // not run again for a cached form.
  EXPECT_EQ(store.Form().fields.fields[1].FieldValue.offset, 40);
  EXPECT_EQ(store.Form().fields.pageFirstField[1], 2);
  ASSERT_EQ(store.MakeScreenCurrent(4), 1);
  EXPECT_EQ(Title(), "Schedule B");
  EXPECT_EQ(setUps, (std::vector<std::uint8_t>{3, 4}));
  // Form 4 has three fields: 11 + 6 + 39 = 56 bytes, which is 4 paragraphs. Leaving form 3 a
  // second time takes no further space.
  EXPECT_EQ(store.cachePool.nextSegment, 0x5007);  // each form took its place once (3 + 4)
}

TEST_F(ScreenStoreTest, AFormThatGetsNoCacheIsReadAgainIntoItsOwnLabelRegion) {
  PutForms('C', {{3, OnePageScreen("Schedule A")}, {4, OnePageScreen("Schedule B")}});
  // Two paragraphs are 32 bytes, and each of these screens needs 43.
  store.cachePool = {0x5000, 2};  // too small for either screen
  ASSERT_EQ(store.MakeScreenCurrent(3), 1);
  ASSERT_EQ(store.MakeScreenCurrent(4), 1);
  ASSERT_EQ(store.MakeScreenCurrent(3), 1);
  // A form that was not cached loses its bindings, so it is set up again after the second read.
  EXPECT_EQ(setUps, (std::vector<std::uint8_t>{3, 4, 3}));
  // Segment 0 marks a form as not cached, and the failed attempt took nothing from the pool.
  EXPECT_EQ(forms[3].CachedText.segment, 0);
  EXPECT_EQ(store.cachePool.freeParagraphs, 2);
  EXPECT_EQ(forms[3].FieldTextPos, 0u);
  EXPECT_EQ(forms[4].FieldTextPos, 2u);  // after form 3's label "7" and its NUL
  // Two regions of two bytes. Reading form 3 again reused its region; a new one would have moved
  // the end to 6.
  EXPECT_EQ(store.LabelPoolEnd(), 4u);
}

TEST_F(ScreenStoreTest, WithTheFormFileOnlyOnADisketteLaterReadsTryBThenA) {
  PutForms('A', {{3, OnePageScreen("A3")}, {4, OnePageScreen("A4")}, {5, OnePageScreen("A5")}, {6, OnePageScreen("A6")}});
  // Neither C: nor B: has the file yet, so the search gets as far as A: and the fallback mark is
  // set.
  ASSERT_EQ(store.MakeScreenCurrent(3), 1);
  EXPECT_EQ(Title(), "A3");
  EXPECT_TRUE(store.FloppyFallback);

  // Same layout, other titles: which file a read used shows in the title.
  const std::map<int, std::string> other = {
      {3, OnePageScreen("C3")}, {4, OnePageScreen("C4")}, {5, OnePageScreen("C5")}, {6, OnePageScreen("C6")}};
  // The offsets in the catalogue still come from the file on A:, which is why titles of equal
  // length are used: they keep every screen at the same place in all three files.
  Put('C', "FI93.S93", FormScreenFile(other));
  Put('B', "FI93.S93", FormScreenFile({{3, OnePageScreen("B3")}, {4, OnePageScreen("B4")},
                                       {5, OnePageScreen("B5")}, {6, OnePageScreen("B6")}}));
  ASSERT_EQ(store.MakeScreenCurrent(4), 1);
  // Once the mark is set the copy on C: is passed over, although it is there again.
  EXPECT_EQ(Title(), "B4");
  Remove('B', "FI93.S93");
  ASSERT_EQ(store.MakeScreenCurrent(5), 1);
  EXPECT_EQ(Title(), "A5");
}

TEST_F(ScreenStoreTest, AFormFileFoundNowhereFailsAndKeepsTheCurrentScreen) {
  PutForms('C', {{3, OnePageScreen("Schedule A")}, {4, OnePageScreen("Schedule B")}});
  ASSERT_EQ(store.MakeScreenCurrent(3), 1);
  Remove('C', "FI93.S93");
  // The failed search also sets the fallback mark. The buffers are left alone, so form 3 stays
  // usable.
  EXPECT_EQ(store.MakeScreenCurrent(4), 0);
  EXPECT_TRUE(store.FloppyFallback);
  EXPECT_EQ(store.CurrentScreenType, 3);
  EXPECT_EQ(Title(), "Schedule A");
  EXPECT_EQ(store.ScreenTextOf(4), nullptr);
}

TEST_F(ScreenStoreTest, ADamagedScreenIsRefusedAndTheSetUpRoutineDoesNotRun) {
  PutForms('C', {{3, OnePageScreen("Schedule A")},
                 {4, PageBreak(0) + FieldItem(3, 10, 5, 10) + PageBreak(31) + FieldItem(3, 10, 5, 10)},
                 {5, testing::Byte(3) + testing::Byte(1) + testing::Byte(10) + "Runs off the end"}});
  ASSERT_EQ(store.MakeScreenCurrent(3), 1);
  // A copy of the entry, since the read of form 4 meets a valid field before the bad page number.
  // None of that may reach the catalogue.
  const FormEntry before = forms[4];
  for (const int t : {4, 5}) {
    store.FloppyFallback = false;  // so that the program directory's file is the one read
    EXPECT_EQ(store.MakeScreenCurrent(static_cast<std::uint8_t>(t)), 0);
    EXPECT_EQ(store.CurrentScreenType, 3);
  }
  EXPECT_EQ(forms[4].PageFirstField, before.PageFirstField);
  // No label region may be handed out for a refused screen, or its place in the pool would be
  // lost.
  EXPECT_FALSE(forms[4].FieldTextPos.has_value());
  EXPECT_EQ(setUps, std::vector<std::uint8_t>{3});
  // The notice has to be wiped on the failing path as well.
  EXPECT_EQ(NoticeRow(), std::string(23, ' '));
}

TEST_F(ScreenStoreTest, ATypeWithoutAScreenIsNotLookedForOnAnyDrive) {
  PutForms('C', {{3, OnePageScreen("Schedule A")}});
  // Offset 0 means that there is no screen. That is decided before a file is opened, so the
  // fallback mark stays clear.
  EXPECT_EQ(store.MakeScreenCurrent(9), 0);
  EXPECT_FALSE(store.FloppyFallback);
  EXPECT_EQ(store.ReadScreen(9, "FI93.S93"), 0);
  // The count is one past the last valid type and must be refused before it is used as an index.
  EXPECT_EQ(store.MakeScreenCurrent(kFormTypeCount), 0);
}

TEST_F(ScreenStoreTest, TheMenuSetIsReadOnceFromTheMenuScreenFile) {
  // The pages start at 1 and there is no '~', so the end of the file closes the screen.
  Put('C', "FISCRN1.S93", PageBreak(1) + TextItem(1, 1, 0x2A, "Header") + PageBreak(2) +
                              TextItem(5, 10, 0x2B, "1 Returns") + FieldItem(20, 5, 0, 8, 0, "DIR"));
  ASSERT_EQ(store.MakeScreenCurrent(0), 1);
  // For the menu set the copy count serves as the mark that it has been read.
  EXPECT_EQ(forms[0].CopyCount, 1);
  EXPECT_EQ(forms[0].LastPage, 2);
  EXPECT_EQ(forms[0].FieldTextPos, 0u);
  EXPECT_EQ(store.CurrentScreenType, 0);  // the form buffers are untouched
  EXPECT_TRUE(store.Form().text.lines.empty());
  const FormScreen& menus = store.Menus();
  ASSERT_EQ(menus.text.lines.size(), 2u);
  // Row 5 with 0x80 from the kind's high digit and 0x20 from its low digit of 11.
  EXPECT_EQ(menus.text.lines[1].rowByte, 5 + 0x80 + 0x20);
  EXPECT_EQ(menus.text.pageFirstLine[2], 1);
  EXPECT_EQ(menus.fields.fields[0].FieldLabel, "DIR");
  EXPECT_EQ(setUps, std::vector<std::uint8_t>{0});

  Remove('C', "FISCRN1.S93");
  EXPECT_EQ(store.MakeScreenCurrent(0), 1);
  EXPECT_EQ(setUps.size(), 1u);
  EXPECT_FALSE(store.FloppyFallback);
}

TEST_F(ScreenStoreTest, MenusFallBackToTheProgramDiskAndAreMarkedOnlyWhenRead) {
  EXPECT_EQ(store.MakeScreenCurrent(0), 0);
  // A failed read must leave the mark at 0, or the next call would take the empty menu buffers as
  // loaded.
  EXPECT_EQ(forms[0].CopyCount, 0);
  EXPECT_TRUE(store.FloppyFallback);

  Put('B', "FISCRN3.S93", PageBreak(2) + TextItem(4, 4, 0x0A, "Set-up"));
  // Naming another file does not return a screen by itself; the text is asked for by the next
  // call, which reads the file from B:.
  store.UseMenuScreenFile("FISCRN3.S93");
  EXPECT_EQ(tk.MenuScreenFile, "FISCRN3.S93");
  ui::ScreenPages* text = store.ScreenTextOf(0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->lines[0].text, "Set-up");
  EXPECT_EQ(forms[0].CopyCount, 1);

  // The pointer is the store's own buffer: a write through it stays, and a later switch of
  // the menu file reloads into the same object.
  text->lines[0].text = "Really?";
  EXPECT_EQ(store.ScreenTextOf(0)->lines[0].text, "Really?");
  Put('C', "FISCRN1.S93", TextItem(4, 4, 0x0A, "Main"));
  store.UseMenuScreenFile("FISCRN1.S93");
  // The address has to stay the same because callers may hold the pointer across a switch. The new
  // title below shows that the contents were replaced in place.
  EXPECT_EQ(store.ScreenTextOf(0), text);
  EXPECT_EQ(text->lines[0].text, "Main");
  EXPECT_EQ(store.ScreenFieldsOf(0), &store.Menus().fields);
}

}  // namespace
}  // namespace kelvra::core
