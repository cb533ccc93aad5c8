#include "ui/screen_text.h"

#include "ui/video.h"
#include "ui_fixture.h"

namespace kelvra::ui {
namespace {

using fixture::Item;
using fixture::PagesOf;
using fixture::Text;
using fixture::UiTest;

class PaintTest : public UiTest {
 protected:
  // Paints one page of form type 5 holding the given lines (page 2 unless told).
  void Paint(std::vector<ScreenLine> lines, int page = 2, std::uint8_t formType = 5) {
    std::vector<std::vector<ScreenLine>> pages(static_cast<std::size_t>(page) + 1);
    pages[static_cast<std::size_t>(page)] = std::move(lines);
    screens.screens[formType] = PagesOf(pages);
    ASSERT_EQ(PaintScreenText(tk, formType, page), 1);
  }
};

TEST_F(PaintTest, AtSignStartingThePagesFirstLineDrawsABox) {
  Paint({Text(4, 12, "@ 05,10,08,40Title"), Text(6, 12, "@ 09,10,12,40"), Text(7, 12, "x@ 09,10,12,40")});
  EXPECT_EQ(Chars(5, 10, 31), "\xC9" + std::string(29, '\xCD') + "\xBB");
  EXPECT_EQ(Chars(8, 10, 1), "\xC8");
  EXPECT_EQ(At(5, 10).attr, tk.roles.AttrFrame);
  EXPECT_EQ(At(7, 35).attr, tk.roles.AttrMenu);
  // The walk goes on after the box code, at the line's own column and attribute.
  EXPECT_EQ(Chars(4, 12, 5), "Title");
  EXPECT_TRUE(AllAttr(4, 12, 16, tk.roles.AttrText));
  // Anywhere else an at sign is an at sign.
  EXPECT_EQ(Chars(6, 12, 13), "@ 09,10,12,40");
  EXPECT_EQ(Chars(7, 12, 14), "x@ 09,10,12,40");
  EXPECT_EQ(Chars(9, 10, 1), " ");
}

TEST_F(PaintTest, RepeatAndWordCodesAdvanceTheColumnByWhatTheyWrite) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"A\xF2\x05-B", "A-----B"},
      {"\xF2\x03\xC4|", "\xC4\xC4\xC4|"},
      {"Th\x83 \x93", "This the"},                      // one-byte codes 131 "is", 147 "the"
      {"\xAF\x05 \xAF\x1C" "x", "worksheet Paperwork Reduction Act Notice, see x"},
      {"E\xAF\x18" "e", "Employee"},                      // a stem completed by the text around it
      {"a\xAF" "Zb", "aZb"},                             // an escaped plain character
      {"\xB0\xB1\xDB", "\xB0\xB1\xDB"},                  // 176 and above are characters
      {"L7 \x8F", "L7 \xCD\xCD\x10"},
      {"ab\xAF", "ab"},                                  // an escape with nothing after it
  };
  for (const auto& c : cases) {
    ClearRect(tk, 10, 1, 10, 80);
    Paint({Text(10, 3, c.text)});
    EXPECT_EQ(Chars(10, 3, static_cast<int>(c.shown.size()) + 1), c.shown + " ") << c.text;
  }
}

TEST_F(PaintTest, ColourClassesAndHotKeyLines) {
  Paint({Text(3, 2, "zero", 0), Text(4, 2, "one", 1), Text(5, 2, "two", 2), Text(6, 2, "three", 3),
         Item(8, 3, "Print", 0)});
  EXPECT_TRUE(AllAttr(3, 2, 5, tk.roles.AttrText));
  EXPECT_TRUE(AllAttr(4, 2, 4, tk.roles.AttrBright));
  EXPECT_TRUE(AllAttr(5, 2, 4, tk.roles.AttrMenu));
  EXPECT_TRUE(AllAttr(6, 2, 6, tk.roles.AttrHot));
  // Hot-key line: the key letter in AttrHot, the rest in AttrMenu, whatever its class.
  EXPECT_EQ(At(8, 3).attr, tk.roles.AttrHot);
  EXPECT_TRUE(AllAttr(8, 4, 7, tk.roles.AttrMenu));

  // Page 17 of the menu screens, the list of forms, paints its hot-key lines in their colour
  // class; the same page of a form, or another menu page, does not.
  tk.roles.AttrText = 0x12;
  Paint({Item(8, 3, "Print", 0)}, 17, 0);
  EXPECT_TRUE(AllAttr(8, 3, 7, 0x12));
  Paint({Item(8, 3, "Print", 0)}, 17, 17);
  EXPECT_EQ(At(8, 3).attr, tk.roles.AttrHot);
}

TEST_F(PaintTest, PageOneClearsTheHeaderOfRowOne) {
  tk.CurrentAttr = 0x07;
  PutCharRepeat(tk, 1, 1, '*', 80);
  Paint({Text(5, 1, "x")}, 2);
  EXPECT_EQ(Chars(1, 1, 80), std::string(80, '*'));
  Paint({Text(1, 4, "Form 1040"), Text(5, 1, "x")}, 1);
  EXPECT_EQ(Chars(1, 1, 14), "   Form 1040  ");
  EXPECT_TRUE(AllAttr(1, 1, 3, tk.roles.AttrBlank));
  EXPECT_EQ(Chars(1, 64, 4), "  **");  // the clock's columns are left alone
}

TEST_F(PaintTest, UnavailableScreenOrPagePaintsNothing) {
  screens.screens[5] = PagesOf({{Text(5, 1, "x")}});
  EXPECT_EQ(PaintScreenText(tk, 9, 0), 0);
  EXPECT_EQ(PaintScreenText(tk, 5, 30), 0);
  EXPECT_EQ(PaintScreenText(tk, 5, 3), 1);  // a page with no lines
  EXPECT_EQ(Chars(5, 1, 1), " ");
  tk.screenText = nullptr;
  EXPECT_EQ(PaintScreenText(tk, 5, 0), 0);
}

}  // namespace
}  // namespace kelvra::ui
