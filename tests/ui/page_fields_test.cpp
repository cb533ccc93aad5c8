#include "ui/page_fields.h"

#include "entry_fixture.h"
#include "ui/video.h"

namespace kelvra::ui {
namespace {

using fixture::EntryTest;

TEST_F(EntryTest, PageFieldsShowTheirValuesByType) {
  const struct {
    std::uint8_t form;
    char type;
    int length;
    const char* label;
    std::int32_t number;
    const char* text;
    const char* shown;
  } cases[] = {
      {1, '$', 8, nullptr, 5, "", "     .05"},
      {1, '$', 8, nullptr, -250, "", "   -2.50"},
      {1, '$', 8, nullptr, 0, "", "        "},
      {8, '$', 8, nullptr, 0, "", "________"},  // forms whose empty amounts are to be filled in
      {9, '%', 8, nullptr, 0, "", "________"},
      {1, '%', 8, nullptr, 1500, "", "   15.00"},
      {1, 'Z', 8, nullptr, 0, "", "    0.00"},
      {1, '@', 8, nullptr, 0, "", "    0.00"},
      {1, 'Z', 8, nullptr, 123, "", "    1.23"},
      {1, 'X', 8, nullptr, 1299, "", "     12."},
      {1, 'X', 8, nullptr, -1299, "", "    -12."},
      {1, 'X', 8, nullptr, 0, "", "        "},
      {1, 'I', 5, nullptr, 0, "", "_____"},
      {1, 'I', 5, nullptr, -42, "", "  -42"},
      {0, 'I', 2, "0-15", 0, "", " 0"},  // a colour number: 0 is black, not an empty field
      {0, 'I', 2, "0-15", 12, "", "12"},
      {1, 'N', 8, nullptr, 12345, "", "   12345"},
      {1, 'N', 8, nullptr, 0, "", "        "},
      {1, 'B', 1, nullptr, 'x', "", "x"},
      {1, 'Y', 1, nullptr, 0, "", " "},
      {1, 'A', 11, "SSN", 0, "", "___-__-____"},
      {1, 'A', 8, "MDY", 0, "", "__/__/__"},
      {1, 'A', 8, "DT2", 0, "", "__/__/__"},
      {1, 'A', 12, "PH", 0, "", "___-___-____"},
      {1, 'A', 10, "EID", 0, "", "__-_______"},
      {1, 'A', 12, "PH", 0, " 12", " 12-___-____"},  // only the empty end is filled in
      {1, 'A', 11, "SSN", 0, "123", "123        "},   // a text that starts: shown as it is
      {1, 'A', 5, nullptr, 0, "", "_____"},
  };
  int i = 0;
  for (const auto& c : cases) {
    const int row = 3 + i % 20;
    const int col = 20 + 30 * (i / 20);
    ++i;
    const int f = Add(c.form, 1, c.type, c.length, row, col,
                      c.label != nullptr ? std::optional<std::string>(c.label) : std::nullopt);
    if (c.type == 'A') {
      SetText(c.form, f, c.text);
    } else {
      SetNumber(c.form, f, c.number);
    }
    EXPECT_EQ(ShowPageFields(tk, ctx, c.form, 1, false), 1);
    EXPECT_EQ(Chars(row, col, c.length), c.shown) << c.type << " " << c.number << " '" << c.text << "'";
  }
}

TEST_F(EntryTest, PageFieldsShowMarkersAndAttributes) {
  Add(1, 1, '$', 6, 5, 30);
  const int supported = Add(1, 1, '$', 6, 6, 30);
  const int overridden = Add(1, 1, '$', 6, 7, 30);
  Add(1, 1, '$', 6, 8, 30, std::nullopt, kFieldHighlighted);
  Add(1, 2, '$', 6, 9, 30);  // on the next page: not shown
  states[static_cast<std::size_t>(supported)] = 5;
  states[static_cast<std::size_t>(overridden)] = 0x80;
  tk.CurrentAttr = 0x07;
  PutChar(tk, 5, 27, 'C');  // the screen text's calculated-line mark stays
  ShowPageFields(tk, ctx, 1, 1, false);

  EXPECT_EQ(Chars(5, 27, 1), "C");
  EXPECT_EQ(Chars(6, 27, 1), "*");
  EXPECT_EQ(Chars(7, 27, 1), "O");
  EXPECT_EQ(screen().At(6, 27).attr, tk.roles.AttrBright);
  EXPECT_EQ(screen().At(7, 27).attr, tk.roles.AttrBright);
  EXPECT_EQ(Chars(8, 27, 1), " ");
  EXPECT_EQ(screen().At(5, 30).attr, tk.roles.AttrField);
  EXPECT_EQ(screen().At(8, 30).attr, tk.roles.AttrHot);
  EXPECT_EQ(screen().At(9, 30).attr, 0x07);
}

TEST_F(EntryTest, SomeMenuPagesShowEmptyTextPlainly) {
  const int p9 = Add(0, 9, 'A', 6, 5, 10, std::string("SSN"));
  const int p12 = Add(0, 12, 'A', 6, 6, 10);
  const struct {
    const char* file;
    int page, field, row;
    const char* shown;
  } cases[] = {
      {"FISCRN1.S93", 12, p12, 6, "      "}, {"FISCRN4.S93", 12, p12, 6, "______"},
      {"FISCRN4.S93", 9, p9, 5, "      "},  {"FISCRN1.S93", 9, p9, 5, "___-__"},
  };
  for (const auto& c : cases) {
    tk.MenuScreenFile = c.file;
    ShowPageFields(tk, ctx, 0, c.page, false);
    EXPECT_EQ(Chars(c.row, 10, 6), c.shown) << c.file << " " << c.page;
  }
}

TEST_F(EntryTest, PageFieldsPaintTheTextFirstWhenAsked) {
  texts.screens[3] = fixture::PagesOf({{}, {fixture::Text(2, 5, "Schedule X")}});
  Add(3, 1, 'Z', 6, 4, 20);
  ShowPageFields(tk, ctx, 3, 1, false);
  EXPECT_EQ(Chars(2, 5, 10), std::string(10, ' '));
  EXPECT_EQ(Chars(4, 20, 6), "  0.00");
  ShowPageFields(tk, ctx, 3, 1, true);
  EXPECT_EQ(Chars(2, 5, 10), "Schedule X");
  EXPECT_EQ(ShowPageFields(tk, ctx, 44, 1, false), 0);
}

}  // namespace
}  // namespace kelvra::ui
